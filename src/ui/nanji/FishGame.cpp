/*
 * Runs the fishing cycle over three frames. A tap in IDLE shows the casting clip and puts onTick
 * on the ticker, which steps cur_ one frame per tick. At the clip's end startReeling draws a
 * number, shows it in `items` and lets the reeling clip step in the same way. When that ends, the
 * ticking stops and a catch can be pressed, which passes it on to dragging. Another tap puts an
 * untaken number back and returns to IDLE.
 */
#include "ui/nanji/FishGame.h"

#include <algorithm>

#include "MouseClick.h"
#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "log.h"
#include "rt/input/PointerEvent.h"
#include "rt/time/Random.h"
#include "ui/base/InteractiveObj.h"
#include "ui/shiwai/KeepPlace.h"

namespace ui::nanji {

namespace {
rt::Weak<FishGame>& lastBuilt() {
    // Weak, so it does not keep a hole alive; each new hole replaces the one before.
    static rt::Weak<FishGame> hole;
    return hole;
}
}  // namespace

FishGame::FishGame() : NormalSceneItem("ui.nanji.FishGame") {
    setClassName("ui.nanji.FishGame");
    for (int n = 1; n <= CATCHES; ++n) pool.push_back(n);
    for (size_t i = pool.size() - 1; i > 0; --i) {
        const auto j = std::min(i, static_cast<size_t>(rt::random01() * static_cast<double>(i + 1)));
        std::swap(pool[i], pool[j]);
    }
    gotoAndStop(IDLE);
    click_ = std::make_shared<MouseClick>(this, &FishGame::onTap, this);
    lastBuilt() = rt::Weak<FishGame>(this);
}

FishGame::~FishGame() {
    if (click_) click_->destroy();
}

FishGame* FishGame::getInstance() {
    return lastBuilt().get();
}

void FishGame::doRecycle(int n) {
    // Appended where drawCatch takes from, so a returned boot, number 2, is the next catch unless
    // the hook comes up empty or something else is returned after it.
    if (std::find(pool.begin(), pool.end(), n) == pool.end()) pool.push_back(n);
}

bool FishGame::isStepping() const {
    return core::Ticker::getInstance().hasListener(&FishGame::onTick, const_cast<FishGame*>(this));
}

rt::MovieClip* FishGame::frameClip() {
    if (numChildren() == 0) return nullptr;
    return dynamic_cast<rt::MovieClip*>(getChildAt(0).get());
}

rt::MovieClip* FishGame::items() const {
    auto* reel = cur_.get();
    if (!reel || currentFrame() != REELING) return nullptr;
    return reel->getChild<rt::MovieClip>("items").get();
}

void FishGame::onTap(const rt::Point&) {
    // Taps are ignored while a clip is stepping, so neither the cast nor the reel can be cut
    // short.
    if (isStepping()) return;
    if (currentFrame() == IDLE) {
        gotoAndStop(CASTING);
        auto* cast = frameClip();
        if (!cast) {
            log(this, "art missing: the casting clip");
            gotoAndStop(IDLE);
            return;
        }
        cast->gotoAndStop(1);
        cur_ = rt::Weak<rt::MovieClip>(cast);
        core::Ticker::getInstance().addListener(&FishGame::onTick, this);
    } else if (currentFrame() == REELING) {
        // The front is drawn last: with 5 untaken, a pool of 3, 7 becomes 5, 3, 7 and the next
        // number is still 7.
        if (offered_ != NOTHING) pool.insert(pool.begin(), offered_);
        offered_ = NOTHING;
        listenItems(false);
        cur_ = {};
        gotoAndStop(IDLE);
    }
}

void FishGame::onTick(core::TickInfo&) {
    auto* clip = cur_.get();
    if (!clip) {
        // The clip is gone, so nothing would ever reach the end that stops the ticking.
        core::Ticker::getInstance().removeListener(&FishGame::onTick, this);
        return;
    }
    if (clip->currentFrame() < clip->totalFrames()) clip->gotoAndStop(clip->currentFrame() + 1);
    // Checked after the step, so the last frame is acted on in the tick that reaches it: a clip of
    // 5 frames starting on 1 takes four ticks.
    if (clip->currentFrame() < clip->totalFrames()) return;
    if (currentFrame() == CASTING) {
        startReeling();
        // The ticker listener stays on, since cur_ now holds the reeling clip.
        return;
    }
    core::Ticker::getInstance().removeListener(&FishGame::onTick, this);
    if (offered_ != NOTHING) listenItems(true);
}

int FishGame::drawCatch() {
    // A random number of 0.1 or less is an empty hook and leaves the pool as it is; 0.35 goes on
    // to draw.
    if (!(rt::random01() > EMPTY_ODDS)) return NOTHING;
    if (pool.empty()) return ENDLESS;
    const int n = pool.back();
    pool.pop_back();
    return n;
}

void FishGame::startReeling() {
    gotoAndStop(REELING);
    controller::sound::SoundCtrller::getInstance().showFx("FX_SHOU_GAN");
    auto* reel = frameClip();
    cur_ = rt::Weak<rt::MovieClip>(reel);
    // Drawn before the clip is checked: if the clip is missing, the number waits in offered_ and
    // the next tap in REELING puts it back.
    offered_ = drawCatch();
    if (!reel) {
        log(this, "art missing: the reeling clip");
        core::Ticker::getInstance().removeListener(&FishGame::onTick, this);
        return;
    }
    reel->gotoAndStop(1);
    if (auto* shown = items()) {
        // The catch number is also the frame of `items` that shows it, with 10 as the empty frame.
        shown->gotoAndStop(offered_);
        shown->setMouseChildren(false);
    }
}

void FishGame::listenItems(bool on) {
    // Removed from the clip it was put on, not from what items() finds now, which may be null or
    // another clip.
    if (auto* old = listenedItems_.get(); old && itemsListener_) MouseTouch::unlisten(old, itemsListener_);
    itemsListener_ = 0;
    listenedItems_ = {};
    if (!on) return;
    if (auto* shown = items()) {
        listenedItems_ = rt::Weak<rt::MovieClip>(shown);
        itemsListener_ = MouseTouch::listen(
            shown, rt::PointerEvent::MOUSE_DOWN, [this](rt::Event& e) { onItemsDown(e); }, this);
    }
}

void FishGame::onItemsDown(rt::Event& e) {
    auto* shown = items();
    if (!shown || offered_ == NOTHING || shown->numChildren() == 0) return;
    e.stopPropagation();
    auto keep = keepAlive();
    auto catchItem = std::dynamic_pointer_cast<ui::base::InteractiveObj>(shown->getChildAt(0));
    // Cleared before the item is moved, so that a later tap does not put a taken number back into
    // the pool.
    offered_ = NOTHING;
    listenItems(false);
    if (!catchItem) {
        shown->gotoAndStop(NOTHING);
        return;
    }
    // Out of the frame first, so that showing the empty frame leaves it be.
    ui::shiwai::moveKeepingPlace(catchItem, this);
    shown->gotoAndStop(NOTHING);
    // The press that took the catch also starts its drag.
    catchItem->prepare4Drag(e);
}

}  // namespace ui::nanji
