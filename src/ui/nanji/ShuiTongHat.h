#pragma once
#include "ui/base/Hat.h"

namespace ui::nanji {

// The Antarctic bucket hat, hat number 20.
class ShuiTongHat : public ui::base::Hat {
public:
    static constexpr int HAT_ID = 20;

    ShuiTongHat();
    rt::Rect getPlaceArea() override { return {-67, -68, 134, 136}; }
};

}  // namespace ui::nanji
