#pragma once
#include "rt/timeline/MovieClip.h"

// A one-shot animation on a later frame of a scene item: at its frame 20 it
// returns the item to its first (idle) frame.
class OneShotAnim20 : public rt::MovieClip {
public:
    static constexpr int LAST_FRAME = 20;
    OneShotAnim20();
};
