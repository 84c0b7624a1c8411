#pragma once
#include "ui/nanji/GBox.h"

namespace ui::nanji {

// The gift box kept in the cabin: the cabin shows it again (reInit) each time
// the cabin comes on screen, so its own return to the screen does nothing.
class GBox7 : public GBox {
public:
    GBox7();

protected:
    void onAdded() override {}
};

}  // namespace ui::nanji
