/*
 * Sets up a food item with the type that the rack and the stick list as acceptable.
 */
#include "ui/nanji/KaoMianHuaTang.h"

#include "vo/Constant.h"

namespace ui::nanji {

KaoMianHuaTang::KaoMianHuaTang() : FoodItem("ui.nanji.KaoMianHuaTang") {
    setClassName("ui.nanji.KaoMianHuaTang");
    type = vo::Constant::TYPE_MIAN_HUA_TANG;
}

}  // namespace ui::nanji
