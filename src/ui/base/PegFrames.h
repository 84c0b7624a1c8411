#pragma once
#include <memory>
#include <string>

#include "MouseTouch.h"
#include "log.h"
#include "rt/input/PointerEvent.h"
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

// Finds the pegs "c1".."cN" of a stand, each pressed as one piece; a peg the
// art lacks stays null. onPeg(i) runs for each peg found.
template <class Pegs, class OnPeg, class OnPress>
void hookPegs(rt::Container& stand, Pegs& pegs, OnPeg onPeg, OnPress onPress) {
    for (int i = 0; i < int(pegs.size()); ++i) {
        pegs[i] = std::dynamic_pointer_cast<rt::MovieClip>(stand.getChildByName("c" + std::to_string(i + 1)));
        if (!pegs[i]) {
            log(&stand, "art missing: peg", i + 1);
            continue;
        }
        pegs[i]->setMouseChildren(false);
        onPeg(i);
        MouseTouch::listen(
            pegs[i].get(), rt::PointerEvent::MOUSE_DOWN, [onPress, i](rt::Event& e) { onPress(i, e); }, &stand);
    }
}

}  // namespace ui::base
