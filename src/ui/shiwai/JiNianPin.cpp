/*
 * Sets up souvenirs through init, which both constructors share.
 */
#include "ui/shiwai/JiNianPin.h"

#include "vo/Constant.h"

namespace ui::shiwai {

JiNianPin::JiNianPin() : InteractiveObj() {
    init();
}

JiNianPin::JiNianPin(const std::string& dottedName) : InteractiveObj(dottedName) {
    init();
    // Must follow init, which sets the base's class name.
    setClassName(dottedName);
}

void JiNianPin::init() {
    setClassName("ui.shiwai.JiNianPin");
    type = vo::Constant::TYPE_BOOK;
}

}  // namespace ui::shiwai
