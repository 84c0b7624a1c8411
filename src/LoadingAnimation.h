#pragma once
#include "rt/timeline/MovieClip.h"

// The loading animation: stops on its last frame and sends the bubbling
// "LoadCompleted".
class LoadingAnimation : public rt::MovieClip {
public:
    static constexpr int LAST_FRAME = 135;
    static constexpr const char* LOAD_COMPLETED = "LoadCompleted";

    LoadingAnimation();
};
