/*
 * Ties endless effects to display objects, so that each sounds only while its view is on the stage
 * and within the viewport. addItem starts the sound, and every tick then compares the view's
 * visibility with the item's soundOn flag and acts on a difference. Items and effects share the
 * same key.
 */
#include "controller/sound/ViewAndSound.h"

#include <vector>

#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "rt/core/Trace.h"

namespace controller::sound {

ViewAndSound& ViewAndSound::getInstance() {
    static ViewAndSound instance;
    return instance;
}

ViewAndSound::ViewAndSound() {
    setClassName("controller.sound.ViewAndSound");
    core::Ticker::getInstance().addListener(&ViewAndSound::onTick, this);
}

void ViewAndSound::addItem(rt::DisplayObject* view, const std::string& soundId, const std::string& key) {
    const std::string& k = key.empty() ? soundId : key;
    if (!view) {
        rt::trace("[controller.sound.ViewAndSound] no view for " + k);
        return;
    }
    ViewSoundItem& item = items_[k];
    item = ViewSoundItem{view, false, soundId, k};
    // Started without looking at the view; if it is out of sight, the next tick stops the sound.
    soundOn(item);
}

void ViewAndSound::removeItem(const std::string& key) {
    SoundCtrller::getInstance().stopFx(key);
    items_.erase(key);
}

void ViewAndSound::removeItemById(const std::string& key) {
    auto it = items_.find(key);
    if (it == items_.end()) return;
    // Unlike removeItem, this stops the key's effect only when the item itself is marked as
    // sounding.
    if (it->second.soundOn) soundOff(it->second);
    items_.erase(it);
}

void ViewAndSound::onTick(core::TickInfo&) {
    // The keys are copied because stopping a sound can start a queued effect, whose callback may
    // add or remove items during the walk.
    std::vector<std::string> keys;
    keys.reserve(items_.size());
    for (auto& [key, item] : items_) keys.push_back(key);
    for (auto& key : keys) {
        auto it = items_.find(key);
        if (it == items_.end()) continue;
        if (!it->second.view) {
            // The view is gone for good: nothing can bring the sound back.
            if (it->second.soundOn) soundOff(it->second);
            items_.erase(it);
            continue;
        }
        check(it->second);
    }
}

void ViewAndSound::check(ViewSoundItem& item) {
    rt::DisplayObject* view = item.view.get();
    bool inView = false;
    if (view->isOnStage()) {
        rt::Rect screen = controller::ScreenSolution::getInstance().getViewport(view);
        inView = screen.intersects(view->getBounds(view));
    }
    if (!inView && item.soundOn)
        soundOff(item);
    else if (inView && !item.soundOn)
        soundOn(item);
}

void ViewAndSound::soundOff(ViewSoundItem& item) {
    item.soundOn = false;
    SoundCtrller::getInstance().stopFx(item.idx);
}

void ViewAndSound::soundOn(ViewSoundItem& item) {
    item.soundOn = true;
    // A loop of 0 never completes, so the effect lasts until it is stopped or replaced under its
    // key.
    SoundCtrller::getInstance().showFxWithId(item.idx, item.sound, 0);
}

}  // namespace controller::sound
