#pragma once
#include "rt/timeline/MovieClip.h"

// Part of the Egyptian waterfall's animation: at its frame 25 it sends the bubbling
// "AJPuBuHide".
class AJPuBuHideAnim : public rt::MovieClip {
public:
    static constexpr int LAST_FRAME = 25;
    static constexpr const char* EVENT = "AJPuBuHide";
    AJPuBuHideAnim();
};
