#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::shiwai {

// The luggage counter: starts with the three kinds of tags and a cake; what
// is put on it stands on its top (y 32) and is not offered drops.
class PackageCenter : public ui::base::DropContainer {
public:
    static constexpr const char* CAKE_CLASS = "ui.bf1.Cake3";
    static constexpr double TOP = 32;

    PackageCenter();

    std::shared_ptr<rt::Sprite> container;

    rt::Rect getPlaceArea() override { return {-714, -265, 1428, 530}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

private:
    void moveIn(const std::shared_ptr<rt::DisplayObject>& view);
    // The art marks the cake's spot; the cake itself is a food class.
    void placeCake();
};

}  // namespace ui::shiwai
