/*
 * Runs a puzzle in which each stage arms the next. Shells report their moves, and one that comes
 * close enough to its stone is consumed and its listener dropped. The second stone to appear
 * starts the switcher, whose tap handler is made only once it has risen. That tap registers a tick
 * listener, which lasts until the opening animation ends.
 */
#include "ui/aiqinhai/ShenMiao.h"

#include "LogApp.h"
#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "log.h"
#include "rt/events/Event.h"
#include "ui/aiqinhai/BeiKe.h"
#include "vo/ItemMoveData.h"

namespace ui::aiqinhai {

ShenMiao::ShenMiao() : DropContainer("ui.aiqinhai.ShenMiao") {
    setClassName("ui.aiqinhai.ShenMiao");
    gotoAndStop(FRAME_LOCKED);
    for (const char* n : {"stone1", "stone2"}) {
        if (auto stone = getChildByName(n)) stone->setVisible(false);
        else log(this, std::string("art missing: ") + n);
    }
    switcher_ = getChild<rt::MovieClip>("switcher");
    if (switcher_ && switcher_->totalFrames() >= 2) {
        switcher_->gotoAndStop(1);
        // The clip rests risen on its next-to-last frame; the last one is shown when it is tapped.
        switcher_->addFrameScript(switcher_->totalFrames() - 1, [this] { onSwitcherUp(); });
    } else {
        log(this, "art missing: switcher");
        switcher_.reset();
    }
    for (int n : {2, 8}) BeiKe::moveListener(n)->addListener(vo::ItemMoveData::MOVE, &ShenMiao::handleMove, this);
}

ShenMiao::~ShenMiao() {
    // The listeners are bound to this object, so they must not outlive it.
    for (int n : {2, 8}) BeiKe::moveListener(n)->removeListener(vo::ItemMoveData::MOVE, &ShenMiao::handleMove, this);
}

// Returns true only if the shell was consumed. A visible stone marks its place as filled. The
// distance is measured in the shrine's coordinates, so the shell may sit in another container;
// exactly 80 away is still too far.
bool ShenMiao::lockIn(int number, const char* stoneName, rt::DisplayObject* shell, rt::Container* home) {
    auto stone = getChildByName(stoneName);
    if (!stone || stone->visible()) return false;
    rt::Point p = globalToLocal(home->localToGlobal({shell->x(), shell->y()}));
    if (rt::Point::distance(p, {stone->x(), stone->y()}) >= LOCK_REACH) return false;
    BeiKe::moveListener(number)->removeListener(vo::ItemMoveData::MOVE, &ShenMiao::handleMove, this);
    auto* obj = static_cast<BeiKe*>(shell);
    // Taken mid-drag: the game activity ends the drag without a drop; the
    // shell is never reborn.
    auto keep = obj->keepAlive();
    // `keep` holds the shell through this call, so the pointer is still valid for removeChild.
    obj->destroy();
    home->removeChild(obj);
    stone->setVisible(true);
    controller::sound::SoundCtrller::getInstance().showFx("FX_HAI_LUO_SUCCESS");
    return true;
}

void ShenMiao::handleMove(vo::ItemMoveData& data) {
    if (!isOnStage()) return;
    auto* shell = dynamic_cast<BeiKe*>(data.obj.get());
    rt::Container* home = shell ? shell->parent() : nullptr;
    if (!home) return;
    bool locked = false;
    if (shell->number() == 2) locked = lockIn(2, "stone2", shell, home);
    else if (shell->number() == 8) locked = lockIn(8, "stone1", shell, home);
    if (!locked) return;
    auto s1 = getChildByName("stone1");
    auto s2 = getChildByName("stone2");
    // Each stone can appear only once, so this holds just for the second lock and the switcher
    // starts a single time.
    if (s1 && s2 && s1->visible() && s2->visible() && switcher_) {
        switcher_->play();
        controller::sound::SoundCtrller::getInstance().showFx("FX_SWITCHER_SHOW");
    }
}

void ShenMiao::onSwitcherUp() {
    switcher_->stop();
    // Keeps a single tap handler if the clip reaches this frame again.
    if (click_) return;
    click_ = std::make_shared<MouseClick>(switcher_.get(), &ShenMiao::onSwitcherTap, this);
}

void ShenMiao::onSwitcherTap(const rt::Point&) {
    if (!click_ || opening_) return;
    switcher_->gotoAndStop(switcher_->totalFrames());
    click_->destroy();
    click_.reset();
    gotoAndStop(FRAME_OPENING);
    // Looked up after the frame change, because the clip is expected on the opening frame.
    unlockAni_ = getChild<rt::MovieClip>("unlockAni");
    LogApp::getInstance().logEvent("爱琴海解密按钮");
    opening_ = true;
    if (unlockAni_) unlockAni_->gotoAndStop(1);
    else log(this, "art missing: unlockAni");
    core::Ticker::getInstance().addListener(&ShenMiao::onTick, this);
    dispatchEvent(rt::Event("StartShake", true));
    controller::sound::SoundCtrller::getInstance().showFxWithId("FX_FA_LAO_CHAIR", "FX_FA_LAO_CHAIR");
}

void ShenMiao::onTick(core::TickInfo&) {
    // Steps first and tests afterwards: a 10-frame clip starting on frame 1 ends on the ninth
    // tick. Without the clip the opening ends on the first tick.
    if (unlockAni_ && unlockAni_->currentFrame() < unlockAni_->totalFrames()) unlockAni_->nextFrame();
    if (unlockAni_ && unlockAni_->currentFrame() < unlockAni_->totalFrames()) return;
    core::Ticker::getInstance().removeListener(&ShenMiao::onTick, this);
    opening_ = false;
    dispatchEvent(rt::Event("StopShake", true));
    gotoAndStop(FRAME_OPEN);
    controller::sound::SoundCtrller::getInstance().stopFx("FX_FA_LAO_CHAIR");
}

}  // namespace ui::aiqinhai
