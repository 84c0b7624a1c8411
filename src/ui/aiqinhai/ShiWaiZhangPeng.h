#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::aiqinhai {

// The beach tent with two seats and a table. Persons snap to a seat near it
// or stand on the tent's ground lines; items stand on the table or the ground.
class ShiWaiZhangPeng : public ui::base::DropContainer {
public:
    ShiWaiZhangPeng();
    rt::Rect getPlaceArea() override { return {-557, 94, 1173, 170}; }
    std::shared_ptr<rt::Sprite> container;

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
    // The correction for something now at p (a person's feet) or with valid
    // rectangle r (an item), in the tent's coordinates.
    static rt::Point personShift(const rt::Point& p);
    static rt::Point itemShift(const rt::Rect& r);
};

}  // namespace ui::aiqinhai
