#pragma once
#include "core/DayNightData.h"
#include "rt/display/DisplayObject.h"
#include "rt/timeline/MovieClip.h"

namespace ui::shiwai {

// The day/night switch that every floor's art holds as "dayNightSwitcher".
// Any press on it flips the one day/night flag; every switch shows the flag
// by fading its "sun" and "moon".
class DayNightSwitcher : public rt::MovieClip {
public:
    static constexpr double FADE_SECONDS = 0.3;

    DayNightSwitcher();

    const rt::DisplayObjectPtr& sun() const { return sun_; }
    const rt::DisplayObjectPtr& moon() const { return moon_; }

private:
    void onPress(rt::Event& e);
    void onDayNight(core::DayNightData& data);

    rt::DisplayObjectPtr sun_;
    rt::DisplayObjectPtr moon_;
};

}  // namespace ui::shiwai
