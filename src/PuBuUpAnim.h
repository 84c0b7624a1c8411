#pragma once
#include "rt/timeline/MovieClip.h"

// Part of the Amazon waterfall's animation: at its frame 67 it sends the bubbling
// "PuBuUp".
class PuBuUpAnim : public rt::MovieClip {
public:
    static constexpr int LAST_FRAME = 67;
    static constexpr const char* EVENT = "PuBuUp";
    PuBuUpAnim();
};
