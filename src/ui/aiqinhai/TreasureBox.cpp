/*
 * Cycles a chest through closed, open and closing frames and hands out sets of treasures until
 * none are left. onTap changes the frame and picks its clip, doCheck steps that clip once per tick
 * and fills its holder, and checkChild brings up another set when the holder has been emptied.
 * They share curIdx_, the set on show, and curContainer_, the holder it was put in. A set leaves
 * treasures_ once its pieces are all taken.
 */
#include "ui/aiqinhai/TreasureBox.h"

#include <algorithm>
#include <cmath>

#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/time/Random.h"
#include "ui/base/Cloth.h"
#include "ui/base/InteractiveObj.h"
#include "vo/ItemAction.h"

namespace ui::aiqinhai {

using ui::base::InteractiveObj;

namespace {

// Returns null when the class cannot be created; the constructor filters such gaps out.
std::shared_ptr<InteractiveObj> piece(const char* cls, double x, double y, double rotation = 0) {
    auto obj = rt::ClassRegistry::createAs<InteractiveObj>(cls);
    if (!obj) return nullptr;
    obj->setPosition(x, y);
    obj->setRotation(rotation);
    return obj;
}

std::shared_ptr<InteractiveObj> cloth(int n) {
    auto c = rt::ClassRegistry::createAs<ui::base::Cloth>("ui.base.Cloth");
    if (!c) return nullptr;
    c->selectFrame(n);
    c->setPosition(5, 18);
    c->doAction(vo::ItemAction(vo::ItemAction::RELEASED));
    return c;
}

}  // namespace

TreasureBox::TreasureBox() : rt::MovieClip("ui.aiqinhai.TreasureBox") {
    setClassName("ui.aiqinhai.TreasureBox");
    gotoAndStop(FRAME_CLOSED);
    const Set sets[] = {
        {cloth(6), piece("ui.aiqinhai.DunPai", -49, 12), piece("ui.hats.Hat6", 63, -113, 36)},
        {cloth(7)},
        {cloth(8)},
    };
    for (const auto& s : sets) {
        // Nulls must go here, because checkChild later uses each piece without a test.
        Set kept;
        for (const auto& p : s)
            if (p) kept.push_back(p);
        if (kept.size() != s.size()) log(this, "a treasure class is not registered");
        treasures_.push_back(kept);
    }
    click_ = std::make_shared<MouseClick>(this, &TreasureBox::onTap, this);
}

// Either listener may still be registered at this point, and both are bound to this object.
TreasureBox::~TreasureBox() {
    core::Ticker::getInstance().removeListener(&TreasureBox::doCheck, this);
    core::Ticker::getInstance().removeListener(&TreasureBox::checkChild, this);
}

// Child 0 depends on the current frame, so this has to be called after a frame change, not before.
rt::MovieClip* TreasureBox::frameClip() const {
    if (currentFrame() == FRAME_CLOSED || numChildren() == 0) return nullptr;
    return dynamic_cast<rt::MovieClip*>(getChildAt(0).get());
}

// Scales a random draw to an index: with three sets, 0.5 gives floor(1.5) = 1. The min keeps a
// draw of 1 in range, and -1 means no sets are left.
int TreasureBox::pickSet() const {
    const int n = static_cast<int>(treasures_.size());
    if (n == 0) return -1;
    return std::min(n - 1, static_cast<int>(std::floor(rt::random01() * n)));
}

void TreasureBox::hideGlow(rt::Container* clip, bool andItems) {
    if (!clip) return;
    for (const char* n : {"lights", "lights2"})
        if (auto c = clip->getChildByName(n)) c->setVisible(false);
    if (andItems)
        if (auto c = clip->getChildByName("item")) c->setVisible(false);
}

void TreasureBox::onTap(const rt::Point&) {
    if (curAni_) return;  // the clip runs: taps wait for it
    auto& ticker = core::Ticker::getInstance();
    if (currentFrame() == FRAME_CLOSED) {
        gotoAndStop(FRAME_OPEN);
        controller::sound::SoundCtrller::getInstance().showFx("FX_OPEN_TREASURE_BOX");
    } else if (currentFrame() == FRAME_OPEN) {
        // Saves the remaining pieces before the frame change, which can replace the clip and its
        // holder.
        recycleView();
        gotoAndStop(FRAME_CLOSING);
    } else {
        return;
    }
    curAni_ = frameClip();
    if (!curAni_) {
        log(this, "art missing: the clip of frame " + std::to_string(currentFrame()));
        // With no clip there are no ticks to finish the closing, so the chest shuts at once.
        if (currentFrame() == FRAME_CLOSING) gotoAndStop(FRAME_CLOSED);
        return;
    }
    curAni_->gotoAndStop(1);
    ticker.addListener(&TreasureBox::doCheck, this);
}

void TreasureBox::doCheck(core::TickInfo&) {
    rt::MovieClip* ani = curAni_;
    if (!ani) return;
    auto holder = ani->getChild<rt::Container>("item");
    if (currentFrame() == FRAME_OPEN) {
        // Tested before the clip is stepped, so the set goes in while this exact frame is showing.
        if (ani->currentFrame() == SHOW_FRAME) {
            if (treasures_.empty()) {
                hideGlow(ani, true);
            } else {
                if (auto lights = ani->getChild<rt::Container>("lights")) {
                    // The pieces under the glow can be pressed.
                    lights->setMouseEnabled(false);
                    lights->setMouseChildren(false);
                }
                if (holder) renderBox(holder.get());
            }
        }
    } else if (ani->currentFrame() == 1) {
        if (holder) holder->setMouseChildren(false);  // pieces sinking away cannot be taken
        // recycleView stores an empty set if the last piece was taken just before the closing tap.
        // It is removed here so that it cannot be picked again.
        if (curIdx_ >= 0 && curIdx_ < static_cast<int>(treasures_.size()) && treasures_[curIdx_].empty()) {
            treasures_.erase(treasures_.begin() + curIdx_);
            curIdx_ = -1;
        }
        if (treasures_.empty() || curIdx_ < 0) hideGlow(ani, true);
        else if (holder) refill(holder.get());
    }
    ani->nextFrame();
    if (ani->currentFrame() < ani->totalFrames()) return;
    // The tick that reaches the last frame ends the run, and clearing curAni_ lets taps through
    // again.
    core::Ticker::getInstance().removeListener(&TreasureBox::doCheck, this);
    curAni_ = nullptr;
    if (currentFrame() == FRAME_OPEN) {
        // watching_ prevents a second registration when the listener from an earlier opening is
        // still there.
        if (!watching_) core::Ticker::getInstance().addListener(&TreasureBox::checkChild, this);
        watching_ = true;
    } else {
        gotoAndStop(FRAME_CLOSED);
    }
}

void TreasureBox::checkChild(core::TickInfo&) {
    if (!isOnStage()) return;
    if (currentFrame() != FRAME_OPEN) {
        core::Ticker::getInstance().removeListener(&TreasureBox::checkChild, this);
        watching_ = false;
        return;
    }
    rt::MovieClip* ani = frameClip();
    auto holder = ani ? ani->getChild<rt::Container>("item") : nullptr;
    if (!ani || !holder || ani->currentFrame() != ani->totalFrames()) return;
    // An empty holder means a finished set only if a set is on show and this is the holder
    // renderBox filled.
    if (curIdx_ < 0 || holder->numChildren() > 0 || curContainer_.get() != holder.get()) return;
    // Every piece of the shown set was taken out: another one rises.
    treasures_.erase(treasures_.begin() + curIdx_);
    // The erase moved later sets down by one, so the old index no longer names the shown set.
    curIdx_ = pickSet();
    if (curIdx_ < 0) {
        hideGlow(ani, false);
        return;
    }
    for (const auto& p : treasures_[curIdx_]) {
        // The piece starts RISE lower and is tweened back, so it ends at its own y.
        const double y = p->y();
        p->setY(y + RISE);
        holder->addChild(p);
        rt::Tween::to(p.get(), RISE_SECONDS, {{"y", y}});
    }
}

// Rewrites the shown set from what is still in the holder: if one of three pieces was taken, two
// remain for the closing clip and later openings.
void TreasureBox::recycleView() {
    auto* holder = curContainer_.get();
    if (!holder) return;
    if (curIdx_ >= 0 && curIdx_ < static_cast<int>(treasures_.size())) {
        Set left;
        for (int i = 0; i < holder->numChildren(); ++i)
            if (auto p = std::dynamic_pointer_cast<InteractiveObj>(holder->getChildAt(i))) left.push_back(p);
        treasures_[curIdx_] = left;
    }
    curContainer_ = rt::Weak<rt::Container>();
}

void TreasureBox::renderBox(rt::Container* holder) {
    curIdx_ = pickSet();
    curContainer_ = rt::Weak<rt::Container>(holder);
    refill(holder);
}

// Clears the holder first, so earlier children do not mix with the set. An index out of range
// leaves it empty.
void TreasureBox::refill(rt::Container* holder) {
    holder->removeChildren();
    if (curIdx_ < 0 || curIdx_ >= static_cast<int>(treasures_.size())) return;
    for (const auto& p : treasures_[curIdx_]) holder->addChild(p);
}

}  // namespace ui::aiqinhai
