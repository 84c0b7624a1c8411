#pragma once
#include <memory>

#include "core/TickInfo.h"
#include "rt/events/EventDispatcher.h"
#include "ui/base/DropContainer.h"

namespace ui::yamaxun {

// The swing: one rider; one finger pulls it aside about its pivot and, let
// go, it swings back with a damped swing of its own, stepped per tick.
class QiuQian : public ui::base::DropContainer {
public:
    static constexpr double DAMPING = 0.97;
    static rt::Point seat() { return {9, 337}; }

    QiuQian();
    ~QiuQian() override;

    std::shared_ptr<rt::Sprite> container;  // the rider
    double rotationSpeed = 0;
    double rotationASpeed = 0;

    // Brought into (-180, 180].
    static double normalise(double degrees);
    double angle() const { return angle_; }
    // Sets the swing's turn; tests start a free swing from here.
    void setAngle(double degrees);
    void startSwing();
    bool isSwinging() const;
    // Ticks of the free swing so far.
    int swingTicks() const { return ticks_; }
    int holdingPointer() const { return touchId_; }

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

private:
    void onDown(rt::Event& e);
    void onMove(rt::Event& e);
    void onUp(rt::Event& e);
    void onTick(core::TickInfo& info);
    void stopFollowing();

    double angle_ = 0;
    bool holding_ = false;
    int touchId_ = 0;
    int ticks_ = 0;
    rt::Weak<rt::EventDispatcher> stage_;
    rt::ListenerId moveId_ = 0, upId_ = 0;
};

}  // namespace ui::yamaxun
