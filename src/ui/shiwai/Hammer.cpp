/*
 * Binds the hammer to its symbol, class name and item type.
 */
#include "ui/shiwai/Hammer.h"

#include "vo/Constant.h"

namespace ui::shiwai {

Hammer::Hammer() : InteractiveObj("ui.shiwai.Hammer") {
    setClassName("ui.shiwai.Hammer");
    type = vo::Constant::TYPE_HAMMER;
}

}  // namespace ui::shiwai
