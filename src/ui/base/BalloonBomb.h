#pragma once
#include <string>

#include "rt/timeline/MovieClip.h"

namespace ui::base {

// A balloon's burst, played once: at its last frame it stops and tells its
// owner "BombComplete" (not bubbling), who then removes it.
class BalloonBomb : public rt::MovieClip {
public:
    static constexpr const char* BOMB_COMPLETE = "BombComplete";

    BalloonBomb();

    int colorId = 1;  // the burst balloon's colour number

protected:
    explicit BalloonBomb(const std::string& symbolName);
};

}  // namespace ui::base
