#pragma once
#include <memory>

#include "MouseClick.h"
#include "ui/base/DropContainer.h"

namespace ui::aiqinhai {

// The villa's blue door: a tap opens or closes it; persons walk into the
// room behind it while it is open and vanish with it when it closes.
class HouseDoor : public ui::base::DropContainer {
public:
    static constexpr int FRAME_CLOSED = 1;
    static constexpr int FRAME_OPEN = 2;
    static constexpr double FOOT_Y = 185;

    HouseDoor();
    std::shared_ptr<rt::MovieClip> door;
    std::shared_ptr<rt::Container> container;

    bool isOpen() const { return door && door->currentFrame() == FRAME_OPEN; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

private:
    void onTap(const rt::Point& stagePt);

    std::shared_ptr<MouseClick> click_;
};

}  // namespace ui::aiqinhai
