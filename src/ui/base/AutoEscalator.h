#pragma once
#include <memory>
#include <vector>

#include "core/MessageData.h"
#include "core/TickInfo.h"
#include "rt/timeline/MovieClip.h"
#include "vo/LineVo.h"

namespace ui::base {

class InteractiveObj;

// A moving staircase: carries dolls along a path of segments at a fixed speed
// and hands them over at its end. Without a path it takes nobody.
class AutoEscalator : public rt::MovieClip {
public:
    static constexpr const char* ESCALATOR = "Escalator";

    struct Ride {
        rt::Weak<InteractiveObj> person;
        std::vector<vo::LineVo> lines;  // still to go, the current one first
        double xspeed = 0, yspeed = 0;
        double length = 0;
        bool isAuto = false;  // arriving from the other floor
        int targetFloor = 0;
        int dir = 0;
    };
    // The payload of "Escalator": a ride started here has ended.
    struct EscalatorData : core::MessageData {
        Ride _data;
    };

    AutoEscalator();
    explicit AutoEscalator(const std::string& symbolName);

    std::shared_ptr<rt::Sprite> container;
    std::vector<vo::LineVo> lines;      // a ride that starts on this floor
    std::vector<vo::LineVo> antiLines;  // a ride that arrives from the other floor
    int dir = 0;
    std::vector<Ride> items;

    // Starts a ride on this floor; false (and nothing changes) without a path.
    bool handle(InteractiveObj* person);
    // Starts a ride arriving from the other floor.
    bool antiHandle(InteractiveObj* person);

    bool isRunning() const;

private:
    void init();
    void start(Ride ride);
    void onTick(core::TickInfo& info);
    // False when the ride is over.
    bool step(Ride& ride, double distance);
    void finish(Ride& ride);
};

}  // namespace ui::base
