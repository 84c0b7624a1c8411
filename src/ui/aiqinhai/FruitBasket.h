#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::aiqinhai {

// The island's fruit basket: fruit dropped in settles between its rim and
// its bottom.
class FruitBasket : public ui::base::DropContainer {
public:
    static constexpr double RIM = -28;
    static constexpr double BOTTOM = 13;

    FruitBasket();
    rt::Rect getPlaceArea() override { return {-104, -71, 209, 163}; }
    std::shared_ptr<rt::Container> container;

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::aiqinhai
