/*
 * Animates the mask container's alpha in two tweens: start() paints it black and fades it in,
 * onDark() swaps the views while nothing shows through, then fades it out and ends in
 * maskComplete().
 */
#include "MaskDark.h"

#include "rt/anim/Tween.h"

MaskDark::MaskDark(std::shared_ptr<rt::DisplayObject> from, std::shared_ptr<rt::DisplayObject> to)
    : MaskController(std::move(from), std::move(to)) {
    setClassName("MaskDark");
}

void MaskDark::start() {
    if (!maskContainer_) return;
    auto& g = maskContainer_->graphics();
    g.clear();
    g.beginFill(0x000000);
    g.drawRect(viewRect_.x, viewRect_.y, viewRect_.width, viewRect_.height);
    g.endFill();
    maskContainer_->setAlpha(0);
    if (to_) to_->setVisible(false);
    // The tween's callback holds only a weak reference, so the owner must keep this object until
    // the end; if it is dropped earlier, the chain stops.
    rt::Weak<MaskDark> self(this);
    rt::TweenOptions options;
    options.onComplete = [self] {
        if (auto* mask = self.get()) mask->onDark();
    };
    rt::Tween::to(maskContainer_, HALF_SECONDS, {{"alpha", 1}}, options);
}

void MaskDark::onDark() {
    if (to_) to_->setVisible(true);
    if (from_) from_->setVisible(false);
    if (!maskContainer_) return;
    rt::Weak<MaskDark> self(this);
    rt::TweenOptions options;
    options.onComplete = [self] {
        if (auto* mask = self.get()) mask->maskComplete();
    };
    rt::Tween::to(maskContainer_, HALF_SECONDS, {{"alpha", 0}}, options);
}
