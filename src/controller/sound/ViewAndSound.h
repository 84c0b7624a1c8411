#pragma once
#include <map>
#include <string>

#include "controller/sound/ViewSoundItem.h"
#include "core/TickInfo.h"
#include "rt/core/Object.h"

namespace controller::sound {

// Endless ambient sounds that play only while their view is on screen,
// checked on every frame-clock tick.
class ViewAndSound : public rt::Object {
public:
    static ViewAndSound& getInstance();

    // Starts the sound at once, on screen or not; key defaults to the id.
    void addItem(rt::DisplayObject* view, const std::string& soundId, const std::string& key = "");
    // Stops any effect under the key, registered here or not.
    void removeItem(const std::string& key);
    // Only for a registered key.
    void removeItemById(const std::string& key);

    const std::map<std::string, ViewSoundItem>& items() const { return items_; }

private:
    ViewAndSound();
    void onTick(core::TickInfo& tick);
    void check(ViewSoundItem& item);
    static void soundOff(ViewSoundItem& item);
    static void soundOn(ViewSoundItem& item);

    std::map<std::string, ViewSoundItem> items_;
};

}  // namespace controller::sound
