#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::shiwai {

// The skewer basket: takes food only. A skewer snaps into its own slot; other
// food lies turned on its side when it is wider than tall.
class FoodBasket2 : public ui::base::DropContainer {
public:
    FoodBasket2();

    std::shared_ptr<rt::Sprite> container;

    rt::Rect getPlaceArea() override { return {-113, -54, 240, 189}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::shiwai
