#pragma once
#include "ui/base/Click2Loop.h"

namespace ui::nanji {

// The cabin's fireplace: frame 1 burns, the others are out; a tap steps on.
// Its light is the night layer's hole "lamp1"; its crackle loops while it
// burns and is on screen.
class BiLu : public ui::base::Click2Loop {
public:
    static constexpr const char* HOLE = "lamp1";
    static constexpr const char* SOUND_KEY = "nanji_fire1";

    BiLu();

    bool isBurning() const { return currentFrame() == 1; }

protected:
    void handleClick() override;

private:
    void sendLamp();
    void loop();

    bool shown_ = false;
};

}  // namespace ui::nanji
