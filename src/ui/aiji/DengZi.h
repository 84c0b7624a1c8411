#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::aiji {

// A market stool (DengZi, 凳子): it seats one person or holds one item; a new
// occupant pushes the old one off by (100, 100), from where the drop search
// places it again.
class DengZi : public ui::base::DropContainer {
public:
    static constexpr double REACH = 60;
    static constexpr double PUSH = 100;
    static constexpr double SEAT_X = 1, SEAT_Y = -6;  // a seated person's feet
    static constexpr double ITEM_FOOT = -32;          // an item's bottom plus half its bottom offset

    DengZi();
    // Holds the occupant; not searched for nested targets, so an item dropped
    // on a seated person is judged by the stool itself.
    std::shared_ptr<rt::Sprite> container;

    // The occupant, or null.
    ui::base::InteractiveObj* occupant() const;

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::aiji
