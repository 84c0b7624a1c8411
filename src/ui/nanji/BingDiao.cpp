/*
 * Deals sculptures from a shuffled bag and breaks the one standing on a tap. onAdded picks a frame
 * when the item comes on stage, and onTap steps the sculpture clip on and sets `destroyed`, which
 * lets the next onAdded deal again.
 */
#include "ui/nanji/BingDiao.h"

#include <algorithm>

#include "MouseClick.h"
#include "controller/sound/SoundCtrller.h"
#include "log.h"
#include "rt/events/Event.h"
#include "rt/time/Random.h"

namespace ui::nanji {

BingDiao::BingDiao() : NormalSceneItem("ui.nanji.BingDiao") {
    setClassName("ui.nanji.BingDiao");
    gotoAndStop(1);
    click_ = std::make_shared<MouseClick>(this, &BingDiao::onTap, this);
    listen(
        rt::Event::ADDED_TO_STAGE,
        [this](rt::Event& e) {
            if (e.target() == this) onAdded();
        },
        this);
}

BingDiao::~BingDiao() {
    if (click_) click_->destroy();
}

rt::MovieClip* BingDiao::sculpture() {
    if (numChildren() == 0) return nullptr;
    return dynamic_cast<rt::MovieClip*>(getChildAt(numChildren() - 1).get());
}

void BingDiao::onAdded() {
    // A sculpture still whole stays as it is when the item leaves the stage and returns; only the
    // first showing or a broken one deals.
    if (inited && !destroyed) return;
    if (bag.empty()) {
        bag = {FIRST_SCULPTURE, FIRST_SCULPTURE + 1, LAST_SCULPTURE};
        for (size_t i = bag.size() - 1; i > 0; --i) {
            // The min keeps j inside the unshuffled part even if the random number were 1: with i
            // = 2, 1.0 * 3 gives 3, cut to 2.
            const auto j = std::min(i, static_cast<size_t>(rt::random01() * static_cast<double>(i + 1)));
            std::swap(bag[i], bag[j]);
        }
    }
    const int next = bag.back();
    bag.pop_back();
    gotoAndStop(next);
    if (auto* s = sculpture()) {
        s->gotoAndStop(1);
    } else {
        log(this, "art missing: sculpture on frame", next);
    }
    inited = true;
    destroyed = false;
}

void BingDiao::onTap(const rt::Point&) {
    if (!inited || destroyed) return;
    destroyed = true;
    controller::sound::SoundCtrller::getInstance().showFx("FX_BROKE_TAO_GUAN");
    // Held at the last frame, so a clip with a single frame stays on frame 1.
    if (auto* s = sculpture()) s->gotoAndStop(std::min(s->currentFrame() + 1, s->totalFrames()));
}

}  // namespace ui::nanji
