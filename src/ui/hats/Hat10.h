#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// The flower garland, the one hat of the hall's nineteen with behaviour of its
// own; it shows frame 10 of a person's hat view.
class Hat10 : public ui::base::Hat {
public:
    Hat10() : Hat("ui.hats.Hat10", 10) {}
    // No transparent touch box: only the drawn garland takes presses.
    void drawShape() override {}
};

}  // namespace ui::hats
