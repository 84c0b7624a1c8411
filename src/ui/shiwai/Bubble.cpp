/*
 * Builds balloons of TYPE_BUBBLE; a number passed in becomes the slot name, so 7 gives "b7".
 */
#include "ui/shiwai/Bubble.h"

#include "vo/Constant.h"

namespace ui::shiwai {

Bubble::Bubble() : RisingBalloon(vo::Constant::TYPE_BUBBLE) {
    setClassName("ui.shiwai.Bubble");
}

Bubble::Bubble(const std::string& dottedName, int number)
    : RisingBalloon(dottedName, vo::Constant::TYPE_BUBBLE, "b" + std::to_string(number)) {
    setClassName(dottedName);
}

}  // namespace ui::shiwai
