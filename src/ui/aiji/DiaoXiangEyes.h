#pragma once
#include <memory>

#include "MouseClick.h"
#include "core/DayNightListener.h"
#include "ui/base/NormalSceneItem.h"

namespace ui::aiji {

// The sphinx on Egypt's street (DiaoXiang, 雕像) whose eyes glow at night: its
// day and night views fade into each other with the day/night switch, and a
// tap opens the explorer view, by day as by night.
class DiaoXiangEyes : public ui::base::NormalSceneItem {
public:
    static constexpr double FADE_SECONDS = 0.3;

    DiaoXiangEyes();

private:
    void onDayNight(core::DayNightData&);
    void onTap(const rt::Point&);

    std::shared_ptr<rt::DisplayObject> dayView_, nightView_;
    std::shared_ptr<MouseClick> click_;
};

}  // namespace ui::aiji
