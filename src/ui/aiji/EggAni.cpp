#include "ui/aiji/EggAni.h"

namespace ui::aiji {

namespace {
rt::Weak<EggAni>& last() {
    static rt::Weak<EggAni> reveal;
    return reveal;
}
}  // namespace

EggAni::EggAni() : DropContainer("ui.aiji.EggAni") {
    setClassName("ui.aiji.EggAni");
    last() = this;
    addFrameScript(totalFrames(), [this] { stop(); });
    gotoAndStop(1);
    // Before the reveal the throne is not there: hidden, it takes no drops.
    if (auto throne = getChildByName("objContainer")) throne->setVisible(false);
}

EggAni* EggAni::instance() {
    return last().get();
}

void EggAni::doUnlock() {
    if (unlocked_) return;
    unlocked_ = true;
    if (auto throne = getChildByName("objContainer")) throne->setVisible(true);
    gotoAndPlay(1);
}

}  // namespace ui::aiji
