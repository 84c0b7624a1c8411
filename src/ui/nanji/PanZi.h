#pragma once
#include <memory>

#include "ui/base/InteractiveContainer.h"

namespace ui::nanji {

// The cabin's plate, carried about with what lies on it. It takes an item at
// most 150 wide, centred within 50 of its middle, whose bottom lies on it
// (between y -40 and 20).
class PanZi : public ui::base::InteractiveContainer {
public:
    static constexpr double MAX_WIDTH = 150;
    static constexpr double CENTRE_REACH = 50;
    static constexpr double BOTTOM_TOP = -40;
    static constexpr double BOTTOM_LOW = 20;

    PanZi();

    std::shared_ptr<rt::Container> itemLayer;

    // Puts item on the plate where it stands, without re-stacking.
    void addItem(const std::shared_ptr<ui::base::InteractiveObj>& item);

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::nanji
