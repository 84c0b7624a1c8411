#include "ui/shiwai/ShaoKaoFood.h"

namespace ui::shiwai {

ShaoKaoFood::ShaoKaoFood() : FoodItem("ui.shiwai.ShaoKaoFood") {
    setClassName("ui.shiwai.ShaoKaoFood");
}

ShaoKaoFood::ShaoKaoFood(const std::string& symbolName) : FoodItem(symbolName) {
    setClassName("ui.shiwai.ShaoKaoFood");
}

}  // namespace ui::shiwai
