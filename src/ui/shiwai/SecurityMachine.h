#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/TickInfo.h"
#include "rt/core/Object.h"
#include "rt/timeline/MovieClip.h"
#include "ui/base/DropContainer.h"

namespace ui::base {
class InteractiveObj;
}

namespace ui::shiwai {

// The security belt: carries what is dropped on it through the X-ray arch at
// 90 units per second, warns about dangerous items (also inside suitcases)
// and lets each item off at its far end.
class SecurityMachine : public ui::base::DropContainer {
public:
    // The dangerous item types; the scanner screen shows index + 1.
    static const std::array<int32_t, 6> DANGERS;
    static constexpr int ALARM_IDLE = 1, ALARM_WARNING = 2, ALARM_PASS = 3;
    static constexpr int SCREEN_PASS = 7, SCREEN_START = 8;
    static constexpr double SPEED = 0.09;  // units per ms
    static constexpr double SCAN_CENTRE = -11, SCAN_HALF = 200;
    static constexpr double EXIT_X = 655;

    SecurityMachine();

    std::shared_ptr<rt::MovieClip> alerm;       // the alarm lamp
    std::shared_ptr<rt::MovieClip> dangerView;  // the scanner screen
    std::shared_ptr<rt::Sprite> container;      // what rides the belt
    std::vector<rt::Weak<ui::base::InteractiveObj>> tickedItems;

    rt::Rect getPlaceArea() override { return {-726, -258, 1454, 516}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

private:
    void startRide(ui::base::InteractiveObj* item);
    void onTick(core::TickInfo& tick);
    void showScan(const std::vector<int>& dangers, bool inZone);

    int alarmState_ = ALARM_IDLE;  // the lamp's frame, kept also without lamp art
};

}  // namespace ui::shiwai
