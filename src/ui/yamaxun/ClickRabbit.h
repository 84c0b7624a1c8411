#pragma once
#include "rt/timeline/MovieClip.h"

namespace ui::yamaxun {

// The lucky cat's rabbit: at its frame 24 it stops and returns the cat to
// frame 1.
class ClickRabbit : public rt::MovieClip {
public:
    static constexpr int LAST_FRAME = 24;
    ClickRabbit();
};

}  // namespace ui::yamaxun
