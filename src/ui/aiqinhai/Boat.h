#pragma once
#include "ui/base/BaseBoat.h"

namespace ui::aiqinhai {

// The Aegean island's boat, at the jetty at the world's right end.
class Boat : public ui::base::BaseBoat {
public:
    static constexpr double DOCK_X = 9015;
    static constexpr double AWAY_X = 9428;

    Boat();
    // The boat built last (each world builds its boat once); null before.
    static Boat* getInstance();
};

}  // namespace ui::aiqinhai
