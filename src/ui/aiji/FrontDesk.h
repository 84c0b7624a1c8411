#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::aiji {

// The market's counter: laid with two mangoes, cloth goods and a durian, it
// takes any item but persons onto its top.
class FrontDesk : public ui::base::DropContainer {
public:
    static constexpr double TOP = 26;  // the highest foot line an item stands on

    FrontDesk();
    // The goods and whatever is put on the counter.
    std::shared_ptr<rt::Sprite> container;

    rt::Rect getPlaceArea() override { return {-386, -88, 772, 232}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::aiji
