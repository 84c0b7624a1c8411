#pragma once
#include "controller/MovieScreens.h"

namespace ui::movies {

// The section's real screens for the controller: the list, the player and
// the new-cartoon hint, built from the interface package's root clip.
class MovieSection : public controller::MovieScreens {
public:
    bool build(rt::MovieClip& root, rt::Container& container) override;
    void layout(double w, double h) override;
    void showList() override;
    void hideList() override;
    void play(int n) override;
    void showHint() override;
};

}  // namespace ui::movies
