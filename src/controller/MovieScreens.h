#pragma once
#include "rt/display/Container.h"
#include "rt/timeline/MovieClip.h"

namespace controller {

// The cartoon section's screens as the controller drives them: the list,
// the player and the new-cartoon hint. The app installs the real ones.
class MovieScreens {
public:
    virtual ~MovieScreens() = default;
    // Builds the screens from the interface package's root clip; false when
    // the package lacks one of them.
    virtual bool build(rt::MovieClip& root, rt::Container& container) = 0;
    virtual void layout(double w, double h) = 0;
    virtual void showList() = 0;
    virtual void hideList() = 0;
    virtual void play(int n) = 0;
    virtual void showHint() = 0;
};

}  // namespace controller
