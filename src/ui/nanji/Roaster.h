#pragma once
#include <memory>

#include "rt/core/Geometry.h"

namespace rt {
class Container;
}
namespace ui::base {
class IDropHandler;
class InteractiveObj;
}  // namespace ui::base

namespace ui::nanji {

// What a roasting rack and a roasting stick share: the drop test on the
// dropped item's rectangle in `container`, and one item held there.
struct RoastSpot {
    double centreX = 0;  // the rectangle's centre lies within 50 of it
    double top = 0;      // the rectangle's bottom lies between top and bottom
    double bottom = 0;
    rt::Point fishAt;
    rt::Point sweetAt;

    bool accepts(const rt::Rect& r) const;
    // Puts item into container at the place of its kind; what the container
    // held moves off and is let fall with owner as its last handler.
    void hold(rt::Container& container, const std::shared_ptr<ui::base::InteractiveObj>& item,
              ui::base::IDropHandler* owner) const;
};

}  // namespace ui::nanji
