/*
 * Moves the waterfall round a ring of two resting and two moving frames. doUnlock leaves a resting
 * frame, and the event from the clip shown there brings it to the next rest.
 */
#include "ui/aiji/PuBu.h"

#include "AJPuBuHideAnim.h"
#include "AJPuBuShowAnim.h"

namespace ui::aiji {

namespace {
rt::Weak<PuBu>& last() {
    static rt::Weak<PuBu> waterfall;
    return waterfall;
}
}  // namespace

PuBu::PuBu() : NormalSceneItem("ui.aiji.PuBu") {
    last() = this;
    gotoAndStop(FRAME_DRY);
    listen(AJPuBuShowAnim::EVENT, [this](rt::Event& e) { onShown(e); }, this);
    listen(AJPuBuHideAnim::EVENT, [this](rt::Event& e) { onHidden(e); }, this);
}

PuBu* PuBu::instance() {
    return last().get();
}

void PuBu::doUnlock() {
    // With 4 frames, 1 goes to 2 and 3 goes to 4. QuanZhang asks canPlayAni first, so that a
    // moving step is not cut short.
    gotoAndStop(currentFrame() % totalFrames() + 1);
}

void PuBu::onShown(rt::Event& e) {
    e.stopImmediatePropagation();
    gotoAndStop(FRAME_FLOWING);
}

void PuBu::onHidden(rt::Event& e) {
    e.stopImmediatePropagation();
    gotoAndStop(FRAME_DRY);
}

}  // namespace ui::aiji
