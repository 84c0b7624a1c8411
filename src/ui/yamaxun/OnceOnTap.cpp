/*
 * Starts a run only from rest on frame 1, where the script from restOnFirstFrame() stops the clip
 * again.
 */
#include "ui/yamaxun/OnceOnTap.h"

#include "ui/yamaxun/RestingClip.h"

namespace ui::yamaxun {

OnceOnTap::OnceOnTap(const std::string& dottedName, const rt::Rect& placeArea)
    : Click2Play(dottedName), placeArea_(placeArea) {
    restOnFirstFrame(*this);
}

void OnceOnTap::handleClick() {
    if (currentFrame() == 1 && !isPlaying()) playOnce(*this);
}

}  // namespace ui::yamaxun
