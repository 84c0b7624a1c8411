#pragma once
#include "ui/base/Click2Loop.h"

namespace ui::yamaxun {

// The grill's torch: a tap lights it or puts it out. It opens or closes the
// night layer's hole "lamp4" and crackles while lit and on screen.
class HuoBa : public ui::base::Click2Loop {
public:
    static constexpr int FRAME_OUT = 1;
    static constexpr int FRAME_LIT = 2;
    static constexpr const char* HOLE = "lamp4";
    static constexpr const char* SOUND_KEY = "yamaxun_fire";

    HuoBa();

    bool isLit() const { return currentFrame() == FRAME_LIT; }
    rt::Rect getPlaceArea() override { return {-112, 20, 230, 136}; }

protected:
    void handleClick() override;
};

}  // namespace ui::yamaxun
