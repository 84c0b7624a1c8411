#pragma once
#include "ui/base/FoodItem.h"

namespace ui::shangdian {

// A cup that breaks, silently, when it lands after a long fall; the broken
// piece brings it back when that piece is reborn.
class Cup : public ui::base::FoodItem {
public:
    Cup();
    bool canBreakup() override { return true; }
    void breakup() override;
};

}  // namespace ui::shangdian
