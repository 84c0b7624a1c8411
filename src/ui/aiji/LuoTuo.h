#pragma once
#include <memory>

#include "MouseClick.h"
#include "core/TickInfo.h"
#include "rt/core/Object.h"
#include "ui/base/DropContainer.h"

namespace ui::aiji {

// The camel (LuoTuo, 骆驼) of Egypt's market: a tap makes it kneel and the
// next stand up again, its animations stepped a frame per frame-clock tick;
// one doll rides in the saddle drawn in its art (LuoTuoContainer), and doll
// 11 makes it spit. Frames: 1 standing, 2 kneeling (then knelt), 3 standing
// up (then standing), 4 spitting; frames 2 to 4 hold their animation as the
// bottom-most child.
class LuoTuo : public ui::base::DropContainer {
public:
    static constexpr int FRAME_STAND = 1, FRAME_KNEEL = 2, FRAME_STAND_UP = 3, FRAME_SPIT = 4;
    static constexpr int SPITTER = 11;
    static constexpr double SEAT_X = 29, REACH = 100;

    LuoTuo();
    ~LuoTuo() override;
    static LuoTuo* instance() { return instance_.get(); }

    rt::Rect getPlaceArea() override { return {-320, -127, 556, 474}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    // A new rider sat down; spit for doll 11.
    void onPersonDropped(bool spit);
    // The rider was pulled out of the saddle.
    void onItemRemoved();

    // Keeps the saddle the rider sits in, so that the rider stays in it when
    // the frame that drew it ends, until the next frame's saddle takes over.
    void holdSaddle(std::shared_ptr<rt::DisplayObject> saddle) { saddle_ = std::move(saddle); }

    // The animation being stepped, or null while the camel rests.
    rt::MovieClip* animation() const { return stepping_ ? animation_.get() : nullptr; }

private:
    void onTap(const rt::Point&);
    // Shows the frame with its animation on its first frame and steps it.
    void play(int frame);
    void startStepping();
    void stopStepping();
    void onTick(core::TickInfo&);

    static rt::Weak<LuoTuo> instance_;
    std::shared_ptr<rt::MovieClip> animation_;
    bool stepping_ = false;
    std::shared_ptr<rt::DisplayObject> saddle_;
    std::shared_ptr<MouseClick> click_;
};

}  // namespace ui::aiji
