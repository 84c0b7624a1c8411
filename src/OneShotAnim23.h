#pragma once
#include "rt/timeline/MovieClip.h"

// A one-shot animation on a later frame of a scene item: at its frame 23 it
// returns the item to its first (idle) frame.
class OneShotAnim23 : public rt::MovieClip {
public:
    static constexpr int LAST_FRAME = 23;
    OneShotAnim23();
};
