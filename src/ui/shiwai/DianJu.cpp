/*
 * Binds the saw to its symbol, class name and item type.
 */
#include "ui/shiwai/DianJu.h"

#include "vo/Constant.h"

namespace ui::shiwai {

DianJu::DianJu() : InteractiveObj("ui.shiwai.DianJu") {
    setClassName("ui.shiwai.DianJu");
    type = vo::Constant::TYPE_DIAN_JU;
}

}  // namespace ui::shiwai
