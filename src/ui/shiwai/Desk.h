#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::shiwai {

// The hall's table: an item let go above the top comes down onto it (y -81);
// one let go lower keeps its height.
class Desk : public ui::base::DropContainer {
public:
    static constexpr double TOP = -81;

    Desk();

    std::shared_ptr<rt::Sprite> container;

    rt::Rect getPlaceArea() override { return {-140, -105, 280, 211}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::shiwai
