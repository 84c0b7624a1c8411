#pragma once
#include "core/DayNightData.h"
#include "rt/display/Container.h"

namespace ui::base {

// A day picture with its night picture above it; the night one fades in and
// out with the day/night flag. Floors build their sky strips from these.
class DayNight : public rt::Sprite {
public:
    static constexpr double FADE_SECONDS = 0.3;

    DayNight(rt::DisplayObjectPtr day, rt::DisplayObjectPtr night);

    // Nothing calls it.
    void changeDayNight() {}

    const rt::DisplayObjectPtr& day() const { return day_; }
    const rt::DisplayObjectPtr& night() const { return night_; }

private:
    void onDayNight(core::DayNightData& data);

    rt::DisplayObjectPtr day_;
    rt::DisplayObjectPtr night_;
};

}  // namespace ui::base
