#pragma once
#include <string>

#include "core/TickInfo.h"
#include "rt/core/Geometry.h"
#include "rt/display/DisplayObject.h"
#include "rt/events/Event.h"

namespace ui::movies {

// Told of every release of a drag scroller, with the press and release
// points in the units of the moved container's parent; decides whether it
// was a tap.
class SlideClient {
public:
    virtual ~SlideClient() = default;
    virtual void handleSlideTouch(const rt::Point& start, const rt::Point& end) = 0;
};

// Moves a container along x or y with the finger: half speed at or beyond
// its bounds, a 0.3 s spring back when released past them, a glide after a
// fling that slows by 0.7 per tick and stops dead at a bound. The release is
// heard anywhere on the stage, so a drag never goes on after the finger is
// lifted.
class SlideCtrller : public rt::Object {
public:
    static constexpr double SPRING_SECONDS = 0.3;
    static constexpr double GLIDE_DECAY = 0.7;
    static constexpr double MIN_SPEED = 0.01;  // units per millisecond
    static constexpr double MAX_SPEED = 20;    // a longer jump in one frame is not a fling

    SlideCtrller(rt::DisplayObject* view, std::string direction, double initVal, double minVal, double maxVal,
                 rt::DisplayObject* pressTarget = nullptr);
    ~SlideCtrller() override;

    SlideClient* client = nullptr;

    void slideTo(double value);
    void reset();

    double minVal() const { return minVal_; }
    double maxVal() const { return maxVal_; }
    double scrollSpeed() const { return scrollSpeed_; }
    bool isDragging() const { return dragging_; }
    bool isGliding() const { return gliding_; }
    double position() const;

    // The frame clock's tick while gliding (tests drive it).
    void onGlideTick(core::TickInfo& info);

private:
    void setPosition(double v);
    double along(const rt::Point& p) const { return direction_ == "x" ? p.x : p.y; }
    rt::Point toParent(const rt::Point& stagePt) const;
    void onPress(rt::Event& e);
    void onStageMove(rt::Event& e);
    void onStageUp(rt::Event& e);
    void onFrame(rt::Event& e);
    void stopGlide();
    void stopFollow();

    rt::Weak<rt::DisplayObject> view_;
    rt::Weak<rt::DisplayObject> target_;
    rt::Weak<rt::DisplayObject> stage_;
    std::string direction_;
    double initVal_, minVal_, maxVal_;
    rt::Point touchedPt_, lastPt_, pointer_;
    bool pressed_ = false;
    bool dragging_ = false;
    bool gliding_ = false;
    double scrollSpeed_ = 0;
    uint32_t lastStamp_ = 0;
};

}  // namespace ui::movies
