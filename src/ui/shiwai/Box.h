#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::shiwai {

// The hall's fruit crate: takes an item that straddles its rim line (y -40)
// and keeps it exactly where it was let go, behind the crate's front.
class Box : public ui::base::DropContainer {
public:
    Box();

    std::shared_ptr<rt::Sprite> container;

    rt::Rect getPlaceArea() override { return {-118, -42, 236, 130}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::shiwai
