#pragma once
#include "rt/anim/Tween.h"
#include "rt/timeline/MovieClip.h"

// The plane-flight cover of a door or back-button scene change. Frame 1 is
// the flight over the whole screen with its child "plane"; frame 2 is where
// it rests. Positions are in the game activity's units.
class ZhuanChang : public rt::MovieClip {
public:
    static constexpr const char* COMPLETE = "ZhuanChangComplete";  // on itself, not bubbling
    static constexpr double FADE_IN_SECONDS = 0.5;
    static constexpr double LEG_SECONDS = 2;
    static constexpr double PAUSE_SECONDS = 2;

    ZhuanChang();

    // One flight: fades in, the plane comes in, waits, flies out; then
    // "ZhuanChangComplete". A new flight replaces one under way.
    void show();
    // Stops a flight under way without its completion.
    void stopFlight();

    rt::DisplayObject* plane() const;

private:
    rt::Tween flight_;
};
