#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::aiqinhai {

// A chair of the villa's upper floor, holding one person or one item; a new
// occupant pushes the old one back into the drop search.
class HouseDesk : public ui::base::DropContainer {
public:
    static rt::Point seatAt() { return {2, 30}; }

    HouseDesk();
    std::shared_ptr<rt::Sprite> container;

    // Seats person n of the panel, wherever it is.
    void addPerson(int n);
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::aiqinhai
