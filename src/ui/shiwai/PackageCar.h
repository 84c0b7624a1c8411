#pragma once
#include <memory>

#include "ui/base/InteractiveContainer.h"

namespace ui::shiwai {

class Package;

// The luggage trolley: carries suitcases and persons, which are offered every
// drop on it before the trolley itself.
class PackageCar : public ui::base::InteractiveContainer {
public:
    PackageCar();

    std::shared_ptr<rt::Sprite> container;  // the riders

    rt::Rect getPlaceArea() override { return {-207, -158, 415, 318}; }
    // Only the drawn art takes presses.
    void drawShape() override {}
    // Puts a suitcase on the trolley where it stands on screen.
    void addItem(const std::shared_ptr<Package>& suitcase);

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::shiwai
