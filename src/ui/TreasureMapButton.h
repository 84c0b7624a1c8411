#pragma once
#include "rt/core/Object.h"
#include "rt/timeline/MovieClip.h"

namespace ui {

// Asks the game activity for the treasure map. No table or class places one.
class TreasureMapButton : public rt::MovieClip {
public:
    TreasureMapButton();

    // The most recently made button.
    static rt::Weak<TreasureMapButton> instance;

private:
    void onPress(rt::Event& e);
};

}  // namespace ui
