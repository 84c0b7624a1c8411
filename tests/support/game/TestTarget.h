#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/base/DropContainer.h"

namespace testbed {

// A tray standing on the floor: origin at its foot centre, a surface at
// y -height. Takes items whose area overlaps the tray and stands them on
// its surface, inside its own layer.
class TestTarget : public ui::base::DropContainer {
public:
    TestTarget(uint32_t colour, double width = 320, double height = 160);

    std::shared_ptr<rt::Container> layer;  // what was dropped here
    double trayWidth, trayHeight;
    int drops = 0;

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace testbed
