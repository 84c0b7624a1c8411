/*
 * Runs a camera that shows a small live picture of the floor around it and prints that picture as
 * a photo. Each tick redraws the preview if the watched part of the floor changed. A press and
 * release close together make a tap, which plays the flash; the flash clip's frame script then
 * calls capture, which copies the preview into a Photo and slides it out by widening a clipped
 * window. The end of the slide counts the photo and may award a medal. The preview and the input
 * listeners exist only after the camera has first been added to the stage.
 */
#include "ui/f1/UCamera.h"

#include <algorithm>

#include "LogApp.h"
#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "rt/display/Damage.h"
#include "rt/input/PointerEvent.h"
#include "ui/RewardsCollection.h"
#include "ui/base/ArtMarker.h"
#include "ui/f1/Photo.h"

namespace ui::f1 {

UCamera::UCamera() : DropContainer("ui.f1.UCamera") {
    setClassName("ui.f1.UCamera");
    // A missing marker is logged and its point keeps its default, so the camera still works
    // without it.
    for (auto [spot, name] : {std::pair{&previewAt, "preview"}, std::pair{&slotAt, "photoSlot"}}) {
        if (auto marker = ui::base::takeMarker(*this, name))
            *spot = marker->at;
        else
            log(this, "art missing:", name);
    }
    clickArea = getChildByName("clickArea");
    light = getChild<rt::MovieClip>("light");
    if (!clickArea || !light) log(this, "art missing: clickArea or light");
    if (light) {
        light->setVisible(false);
        light->gotoAndStop(1);
        // A tap only starts the clip; the photo is taken when playback reaches this frame.
        light->addFrameScript(CAPTURE_FRAME, [this] { capture(); });
    }
    photoContainer = std::make_shared<rt::Sprite>();
    photoContainer->setName("photoContainer");
    photoContainer->setPosition(slotAt.x, slotAt.y);
    // The slot itself is no target: presses reach a printed photo or pass by.
    photoContainer->setMouseEnabled(false);
    addChild(photoContainer);
    setWindow(0);
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &UCamera::onAdded);
}

UCamera::~UCamera() {
    // The slide's setter and completion call use this object, so the tween must not outlive it.
    rt::Tween::killTweensOf(&windowW_);
    if (watchedAt_) rt::damage::unwatch(watchedAt_);
}

void UCamera::watchFloor(rt::Container* floor) {
    // The address alone is not enough: a new floor could sit where a destroyed one was, and the
    // weak reference tells them apart.
    if (floor == watchedAt_ && watched_.get() == floor) return;
    if (watchedAt_) rt::damage::unwatch(watchedAt_);
    watchedAt_ = floor;
    watched_ = floor;
    settled_ = false;
    // The floor's part in view, with a margin for the edges' smoothing.
    constexpr double margin = 16;
    // The preview's size is turned back into floor units: 132 / VIEW_SCALE is about 858 and 81 /
    // VIEW_SCALE about 527, so with both margins the watched area is about 890 by 559.
    if (floor)
        rt::damage::watch(*floor, {VIEW_X - margin, VIEW_Y - margin, PREVIEW_W / VIEW_SCALE + 2 * margin,
                                   PREVIEW_H / VIEW_SCALE + 2 * margin});
}

void UCamera::onAdded(rt::Event&) {
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &UCamera::onAdded);
    // Transparent white until the first tick draws the scene.
    bmpData = std::make_shared<rt::BitmapData>(PREVIEW_W, PREVIEW_H, 0x00ffffff);
    bmp = std::make_shared<rt::Bitmap>(bmpData, true);
    bmp->setPosition(previewAt.x, previewAt.y);
    // Under the flash, so the flash covers the screen too.
    int index = light ? getChildIndex(light.get()) : -1;
    addChildAt(bmp, index >= 0 ? index : numChildren());
    core::Ticker::getInstance().addListener(&UCamera::onTick, this);
    if (clickArea) {
        clickArea->setMouseEnabled(false);
        setHitArea(clickArea);
    }
    MouseTouch::addEventListener(this, rt::PointerEvent::MOUSE_DOWN, this, &UCamera::onDown);
    MouseTouch::addEventListener(this, rt::PointerEvent::MOUSE_UP, this, &UCamera::onUp);
}

void UCamera::onTick(core::TickInfo&) {
    // Culled by the floor: nothing to show.
    if (!isOnStage()) {
        settled_ = false;
        return;
    }
    // The camera's grandparent is taken as the floor. It is looked up each tick, so a move to
    // another floor switches the watch.
    rt::Container* floor = parent() ? parent()->parent() : nullptr;
    watchFloor(floor);
    if (floor && bmpData) {
        uint64_t changes = rt::damage::changesUnder(*floor);
        if (!settled_ || changes != seen_) {
            seen_ = changes;
            // Floor point (3004, 12) lands on the preview's top left corner, and 650 floor units
            // to its right become about 100 pixels.
            rt::Matrix m = rt::Matrix::translation(-VIEW_X, -VIEW_Y).then(rt::Matrix::scaling(VIEW_SCALE, VIEW_SCALE));
            auto fresh = bmpData->clone();
            fresh->draw(*floor, m, true);
            const size_t n = size_t(PREVIEW_W) * PREVIEW_H;
            // The scene is drawn over a copy of the last picture, so half-transparent parts can
            // need several passes. Drawing repeats each tick until a pass changes no pixel.
            settled_ = std::equal(fresh->pixels(), fresh->pixels() + n, bmpData->pixels());
            if (!settled_) bmpData->copyFrom(*fresh);
        }
    }
    // Only a second tap within the same frame is held back.
    isCapturing = false;
}

void UCamera::onDown(rt::Event& e) {
    auto* p = dynamic_cast<rt::PointerEvent*>(&e);
    if (!p) return;
    touchedId = MouseTouch::getTouchID(e);
    touchedPt = rt::Point{p->stageX, p->stageY};
}

void UCamera::onUp(rt::Event& e) {
    auto* p = dynamic_cast<rt::PointerEvent*>(&e);
    // The release must come from the same touch as the last press.
    if (!p || !touchedPt || MouseTouch::getTouchID(e) != touchedId) return;
    if (rt::Point::distance({p->stageX, p->stageY}, *touchedPt) >= TAP_DISTANCE) return;
    onTap();
}

void UCamera::onTap() {
    if (isCapturing || !light) return;
    isCapturing = true;
    light->setVisible(true);
    // A photo already taken out of the slot has another parent and is left alone.
    if (Photo* waiting = photo_.get(); waiting && waiting->parent() == photoContainer.get()) {
        photo_ = {};
        waiting->moveByAndRelease({PUSH_ASIDE, 0}, this);
    }
    light->gotoAndPlay(1);
    controller::sound::SoundCtrller::getInstance().showFx("FX_CAMERA");
}

void UCamera::capture() {
    LogApp::getInstance().logEvent("南极拍照");
    light->stop();
    light->setVisible(false);
    // The photo gets its own copy of the pixels, as later ticks go on changing the preview.
    auto photo = std::make_shared<Photo>(bmpData ? bmpData->clone() : nullptr);
    photo->setPosition(PHOTO_X, PHOTO_Y);
    photoContainer->addChild(photo);
    photo_ = photo.get();
    // The photo can't be grabbed while it slides out; onSlideDone allows it again.
    photoContainer->setMouseChildren(false);
    setWindow(0);
    rt::Tween::killTweensOf(&windowW_);
    // Each step goes through setWindow, so the stored width and the visible clip change together.
    rt::TweenTarget target = rt::TweenTarget::fields(&windowW_, this)
                                 .field(
                                     "w", [this] { return windowW_; }, [this](double w) { setWindow(w); });
    rt::TweenOptions options;
    options.onComplete = [this] { onSlideDone(); };
    rt::Tween::to(target, SLIDE_SECONDS, {{"w", SLOT_W}}, options);
}

void UCamera::onSlideDone() {
    photoContainer->setMouseChildren(true);
    ++photoCount;
    // From the third photo on, each print checks again, so the medal is still offered later if it
    // could not be shown at the third.
    if (photoCount >= 3) {
        auto rewards = ui::RewardsCollection::getInstance();
        if (rewards && !rewards->hasGot(ui::RewardsCollection::MEDAL_PHOTOGRAPHY))
            rewards->show(ui::RewardsCollection::MEDAL_PHOTOGRAPHY);
    }
}

void UCamera::setWindow(double w) {
    windowW_ = w;
    // The window is anchored at the photo's right side: at w = 54 it shows x from 100 to 154, so
    // the photo comes out right edge first.
    photoContainer->setScrollRect(rt::Rect{SLOT_W - w, 0, w, SLOT_H});
}

}  // namespace ui::f1
