#pragma once
#include "rt/timeline/MovieClip.h"

// A one-shot animation on a later frame of a scene item: at its frame 66 it
// returns the item to its first (idle) frame.
class OneShotAnim66 : public rt::MovieClip {
public:
    static constexpr int LAST_FRAME = 66;
    OneShotAnim66();
};
