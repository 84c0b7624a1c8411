/*
 * Opens the box on a press and gives out one ready-made surprise per opening. onDown starts the
 * animation and blocks further presses through unwrapping_; the script on RELEASE_FRAME runs
 * onRelease, which hides the box and offers the last surprise in a "NanJiGift" event. waitAdded_
 * then lets the next arrival on stage call onAdded, which by default shows the box again.
 */
#include "ui/nanji/GBox.h"

#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "events/ExEvent.h"
#include "log.h"
#include "rt/input/PointerEvent.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/InteractiveObj.h"
#include "vo/NanJiGiftData.h"

namespace ui::nanji {

GBox::GBox(const std::string& dottedName, const std::vector<std::string>& surpriseClasses)
    : NormalSceneItem(dottedName) {
    setClassName(dottedName);
    for (const auto& cls : surpriseClasses) {
        // An unknown or unfitting class is logged and skipped, so the box may hold fewer surprises
        // than it was given names.
        auto item = rt::ClassRegistry::has(cls) ? rt::ClassRegistry::createAs<ui::base::InteractiveObj>(cls) : nullptr;
        if (item) {
            surprises.push_back(item);
        } else {
            log(this, "Error no surprise class", cls);
        }
    }
    gotoAndStop(REST);
    addFrameScript(RELEASE_FRAME, [this] { onRelease(); });
    MouseTouch::listen(
        this, rt::PointerEvent::MOUSE_DOWN, [this](rt::Event& e) { onDown(e); }, this);
    listen(
        rt::Event::ADDED_TO_STAGE,
        [this](rt::Event& e) {
            if (e.target() != this || !waitAdded_) return;
            onAdded();
        },
        this);
}

void GBox::onDown(rt::Event& e) {
    // A press is left to travel on while the box is opening or hidden.
    if (unwrapping_ || !visible()) return;
    e.stopPropagation();
    unwrapping_ = true;
    gotoAndPlay(REST);
    controller::sound::SoundCtrller::getInstance().showFx("FX_GIFT_BOX");
}

void GBox::onRelease() {
    // Keeps the box alive while handlers run, and is also the pointer to it that the event
    // carries.
    auto keep = keepAlive();
    gotoAndStop(REST);
    unwrapping_ = false;
    // Unwrapped off screen: it stays as it is, surprises and all.
    if (!isOnStage() || surprises.empty()) return;
    auto surprise = surprises.back();
    surprises.pop_back();
    // Hidden and marked before the event goes out, so its handlers already find the box in its
    // opened state.
    setVisible(false);
    waitAdded_ = true;
    dispatchEvent(events::ExEvent(
        "NanJiGift", vo::NanJiGiftData{surprise, std::dynamic_pointer_cast<rt::DisplayObject>(keep)}, true));
    // Nobody took it (no world above the box): it stays in the box.
    if (!surprise->parent()) {
        surprises.push_back(surprise);
        setVisible(true);
        waitAdded_ = false;
    }
}

void GBox::onAdded() {
    waitAdded_ = false;
    reInit();
}

void GBox::reInit() {
    // A box whose surprises are all gone stays hidden.
    if (!visible() && !surprises.empty()) setVisible(true);
}

}  // namespace ui::nanji
