/*
 * Binds the durian to its symbol, class name and item type.
 */
#include "ui/shiwai/LiuLian.h"

#include "vo/Constant.h"

namespace ui::shiwai {

LiuLian::LiuLian() : FoodItem("ui.shiwai.LiuLian") {
    setClassName("ui.shiwai.LiuLian");
    type = vo::Constant::TYPE_LIU_LIAN;
}

}  // namespace ui::shiwai
