#pragma once
#include "ui/base/DropContainer.h"

namespace ui::aiji {

// The bench by the dog puzzle (BigChair2): a drop target that takes nothing,
// so what is let go over it lands on the ground in front.
class BigChair2 : public ui::base::DropContainer {
public:
    BigChair2();
    rt::Rect getPlaceArea() override { return {-233, -10, 461, 141}; }
};

}  // namespace ui::aiji
