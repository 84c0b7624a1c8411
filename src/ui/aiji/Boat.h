#pragma once
#include "ui/base/BaseBoat.h"

namespace ui::aiji {

// Egypt's boat, at the Nile harbour at the world's left end.
class Boat : public ui::base::BaseBoat {
public:
    static constexpr double DOCK_X = 817;
    static constexpr double AWAY_X = -368;

    Boat();
    // The boat built last (each world builds its boat once); null before.
    static Boat* getInstance();
};

}  // namespace ui::aiji
