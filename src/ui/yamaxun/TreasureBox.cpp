/*
 * Runs a chest as three resting frames, closed, opening and closing, with a nested clip on the
 * last two that the ticker steps by hand. A tap picks the next frame and starts the stepping; the
 * tick handler advances the clip, makes the item available partway and stops at the end. The weak
 * pointer to the running clip doubles as the busy flag that blocks taps. The content flag links
 * taking the item to the closing clip, which hides what is gone.
 */
#include "ui/yamaxun/TreasureBox.h"

#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "controller/sound/SoundIds.h"
#include "core/Ticker.h"
#include "rt/input/PointerEvent.h"
#include "ui/base/InteractiveObj.h"

namespace ui::yamaxun {

TreasureBox::TreasureBox() : rt::MovieClip("ui.yamaxun.TreasureBox") {
    setClassName("ui.yamaxun.TreasureBox");
    gotoAndStop(FRAME_CLOSED);
    click_ = std::make_unique<MouseClick>(this, &TreasureBox::onTap, this);
}

TreasureBox::~TreasureBox() {
    // The ticker would otherwise go on calling a chest that is destroyed while its clip is moving.
    core::Ticker::getInstance().removeListener(&TreasureBox::onTick, this);
}

rt::MovieClip* TreasureBox::frameClip() const {
    if (currentFrame() == FRAME_CLOSED) return nullptr;
    for (int i = 0; i < numChildren(); ++i) {
        auto* clip = dynamic_cast<rt::MovieClip*>(getChildAt(i).get());
        // The glow is passed over by name, since it may be a clip too and would be stepped in
        // place of the lid.
        if (clip && clip->name() != "lightAni") return clip;
    }
    return nullptr;
}

rt::DisplayObject* TreasureBox::offeredItem() const {
    rt::MovieClip* clip = currentFrame() == FRAME_OPENING ? frameClip() : nullptr;
    auto item = clip ? clip->getChild<rt::Container>("item") : nullptr;
    return item && item->numChildren() > 0 ? item->getChildAt(0).get() : nullptr;
}

void TreasureBox::onTap(const rt::Point&) {
    if (auto glow = getChildByName("lightAni")) glow->setVisible(false);
    // Set by startStepping and cleared on the last tick, so an open chest at rest can be tapped
    // again. The glow above goes out even when the tap is ignored here.
    if (curAni_.get()) return;  // moving
    if (currentFrame() == FRAME_CLOSED) {
        controller::sound::SoundCtrller::getInstance().showFx(controller::sound::SoundIds::FX_OPEN_TREASURE_BOX);
        gotoAndStop(FRAME_OPENING);
        startStepping();
    } else if (currentFrame() == FRAME_OPENING) {
        gotoAndStop(FRAME_CLOSING);
        startStepping();
    }
}

void TreasureBox::startStepping() {
    rt::MovieClip* clip = frameClip();
    if (!clip) {
        // A frame without its clip rests at once.
        if (currentFrame() == FRAME_CLOSING) gotoAndStop(FRAME_CLOSED);
        return;
    }
    curAni_ = clip;
    clip->gotoAndStop(1);
    // The item can be taken only once it is offered; the closing chest offers nothing.
    if (auto item = clip->getChild<rt::Container>("item")) item->setMouseChildren(false);
    if (currentFrame() == FRAME_CLOSING) clip->setMouseChildren(false);
    core::Ticker::getInstance().addListener(&TreasureBox::onTick, this);
}

void TreasureBox::onTick(core::TickInfo&) {
    // Empty when the clip was destroyed in mid-run; the listener then takes itself off.
    rt::MovieClip* clip = curAni_.get();
    if (!clip) {
        core::Ticker::getInstance().removeListener(&TreasureBox::onTick, this);
        return;
    }
    bool opening = currentFrame() == FRAME_OPENING;
    // Tested before the step, so the offer comes on the tick after the clip reaches frame 17. The
    // opening clip must have more than 17 frames, because the tick that reaches the last frame
    // ends the stepping.
    if (opening && clip->currentFrame() == OFFER_FRAME) offer(*clip);
    // On the first closing tick an item already taken is hidden with its lights, so it is not seen
    // going back in.
    if (!opening && clip->currentFrame() == 1 && !hasContent) {
        for (const char* name : {"lights", "lights2", "item"})
            if (auto part = clip->getChildByName(name)) part->setVisible(false);
    }
    clip->nextFrame();
    if (clip->currentFrame() < clip->totalFrames()) return;
    core::Ticker::getInstance().removeListener(&TreasureBox::onTick, this);
    curAni_ = {};
    // After opening the chest stays on its frame, which is how the next tap knows to close it.
    if (!opening) gotoAndStop(FRAME_CLOSED);
}

// Sets the content flag again at each opening, even if the last item was taken. The lights are
// made deaf to the mouse so that they do not catch presses meant for the item.
void TreasureBox::offer(rt::MovieClip& clip) {
    hasContent = true;
    if (auto lights = clip.getChild<rt::Container>("lights")) {
        lights->setMouseEnabled(false);
        lights->setMouseChildren(false);
    }
    auto item = clip.getChild<rt::Container>("item");
    if (!item) return;
    item->setMouseChildren(false);
    MouseTouch::listen(
        item.get(), rt::PointerEvent::MOUSE_DOWN, [this](rt::Event& e) { onTake(e); }, this);
}

// Looks the item up afresh at the press, because the holder may be empty by then; in that case
// nothing changes.
void TreasureBox::onTake(rt::Event& press) {
    rt::MovieClip* clip = currentFrame() == FRAME_OPENING ? frameClip() : nullptr;
    auto holder = clip ? clip->getChild<rt::Container>("item") : nullptr;
    auto obj = holder && holder->numChildren() > 0
                   ? std::dynamic_pointer_cast<ui::base::InteractiveObj>(holder->getChildAt(0))
                   : nullptr;
    if (!obj) return;
    hasContent = false;
    // Thrown away later, it is removed rather than put back in the chest.
    obj->canReborn = false;
    obj->prepare4Drag(press);
    for (const char* name : {"lights", "lights2"})
        if (auto part = clip->getChildByName(name)) part->setVisible(false);
}

}  // namespace ui::yamaxun
