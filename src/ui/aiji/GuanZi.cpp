/*
 * Breaks a jar on a tap and shows its surprise. onTap switches the frame, makes or shows the
 * surprise, disarms the tap and starts the swell; onSwollen then shrinks the jar back and arms the
 * tap again. reback returns the jar to its whole frame. The parent of the surprise tells whether
 * it was taken: still under holder_ means it is inside.
 */
#include "ui/aiji/GuanZi.h"

#include <map>

#include "controller/sound/SoundCtrller.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/ArtMarker.h"
#include "ui/base/InteractiveObj.h"

namespace ui::aiji {

using ui::base::InteractiveObj;

// A number that is not in the map gives an empty string, which the other methods read as a jar
// with nothing inside.
std::string GuanZi::surpriseOf(int number) {
    static const std::map<int, std::string> surprises = {
        {1, "ui.aiji.Crown"},     {2, "ui.aiji.KeyView"},   {5, "ui.aiji.Diamond6"},
        {11, "ui.aiji.Diamond1"}, {12, "ui.aiji.Diamond3"}, {13, "ui.aiji.Diamond5"},
        {61, "ui.aiji.Diamond2"}, {62, "ui.aiji.Diamond4"},
    };
    auto it = surprises.find(number);
    return it == surprises.end() ? std::string() : it->second;
}

GuanZi::GuanZi() : GuanZi("ui.aiji.GuanZi", 0) {}

GuanZi::GuanZi(const std::string& dottedName, int number)
    : NormalSceneItem(dottedName), surpriseDef_(surpriseOf(number)) {
    gotoAndStop(FRAME_WHOLE);
    // A missing marker is logged just for a jar that hides something; its surprise then sits at
    // the default point.
    if (auto at = ui::base::takeMarker(*this, "surprise")) surprisePt_ = at->at;
    else if (!surpriseDef_.empty()) log(this, "art missing: surprise");
    holder_ = std::make_shared<rt::Sprite>();
    holder_->setName("surpriseHolder");
    addChild(holder_);
    arm();
}

InteractiveObj* GuanZi::surpriseItem() const {
    return surprise_.get();
}

void GuanZi::arm() {
    click_ = std::make_shared<MouseClick>(this, &GuanZi::onTap, this);
}

void GuanZi::onTap(const rt::Point&) {
    // A broken jar ignores taps even when armed, until reback makes it whole.
    if (currentFrame() != FRAME_WHOLE) return;
    gotoAndStop(FRAME_BROKEN);
    if (!surpriseDef_.empty()) {
        // Taken out once, it is gone from this jar for the run.
        const bool takenOut = surprise_ && surprise_->parent() != holder_.get();
        // On the first tap surprise_ is null, which counts as not taken out, so it is created
        // here. Later taps reuse the same object, put back at its place.
        if (!takenOut) {
            if (!surprise_) surprise_ = rt::ClassRegistry::createAs<InteractiveObj>(surpriseDef_);
            if (surprise_) {
                surprise_->setVisible(true);
                surprise_->setPosition(surprisePt_.x, surprisePt_.y);
                holder_->addChild(surprise_);
                setChildIndex(holder_.get(), numChildren() - 1);
            } else {
                log(this, "surprise class not registered", surpriseDef_);
            }
        }
    }
    if (click_) click_->destroy();
    click_.reset();
    rt::TweenOptions options;
    // The weak reference lets the jar be destroyed during the swell; the callback then does
    // nothing.
    rt::Weak<GuanZi> self(this);
    options.onComplete = [self] {
        if (auto* jar = self.get()) jar->onSwollen();
    };
    rt::Tween::to(this, SWELL_SECONDS, {{"scaleX", SWELL_SCALE}, {"scaleY", SWELL_SCALE}}, options);
}

void GuanZi::onSwollen() {
    // A jar that left the display meanwhile gets its size and its tap back
    // all the same, or its surprise would stay out of reach for the run.
    if (isOnStage()) {
        controller::sound::SoundCtrller::getInstance().showFx("FX_BROKE_TAO_GUAN");
        gotoAndStop(FRAME_BROKEN);
        rt::Tween::to(this, SWELL_SECONDS, {{"scaleX", 1}, {"scaleY", 1}});
    } else {
        // Off stage the size is set directly instead of by a second tween.
        setScale(1);
    }
    arm();
}

void GuanZi::reback() {
    if (currentFrame() != FRAME_BROKEN) return;
    gotoAndStop(FRAME_WHOLE);
    // A surprise that has left holder_ stays visible wherever it is now.
    if (surprise_ && surprise_->parent() == holder_.get()) surprise_->setVisible(false);
}

}  // namespace ui::aiji
