/*
 * Steps one frame per handled tap and wraps: with three frames, 1, 2, 3, 1.
 */
#include "ui/base/Click2Loop.h"

namespace ui::base {

Click2Loop::Click2Loop() : Click2Loop("ui.base.Click2Loop") {}

Click2Loop::Click2Loop(const std::string& symbolName) : Click2Play(symbolName) {}

void Click2Loop::handleClick() {
    gotoAndStop(currentFrame() >= totalFrames() ? 1 : currentFrame() + 1);
}

}  // namespace ui::base
