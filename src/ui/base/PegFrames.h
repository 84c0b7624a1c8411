#pragma once
#include <memory>

#include "rt/timeline/MovieClip.h"

namespace ui::base {

// A peg shows piece n on its frame n and is empty on its last frame.
inline int shownPiece(const rt::MovieClip* peg) {
    if (!peg || peg->currentFrame() >= peg->totalFrames()) return 0;
    return peg->currentFrame();
}

// Whether every peg can show piece n: a piece is hung only where it can be shown.
template <class Pegs>
bool pegsShow(const Pegs& pegs, int n) {
    for (const std::shared_ptr<rt::MovieClip>& peg : pegs)
        if (!peg || n < 1 || n >= peg->totalFrames()) return false;
    return true;
}

}  // namespace ui::base
