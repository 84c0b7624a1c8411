/*
 * Binds the drill to its symbol, class name and item type.
 */
#include "ui/shiwai/DianZuan.h"

#include "vo/Constant.h"

namespace ui::shiwai {

DianZuan::DianZuan() : InteractiveObj("ui.shiwai.DianZuan") {
    setClassName("ui.shiwai.DianZuan");
    type = vo::Constant::TYPE_DIAN_ZUAN;
}

}  // namespace ui::shiwai
