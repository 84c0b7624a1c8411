#pragma once
#include <memory>

#include "MouseClick.h"
#include "core/TickInfo.h"
#include "ui/base/DropContainer.h"

namespace vo {
struct ItemMoveData;
}

namespace ui::aiqinhai {

// The shrine of the two key shells. Shell 8 carried within LOCK_REACH of
// `stone1` (shell 2 of `stone2`) locks in mid-drag; with both in, the
// `switcher` rises; a tap on it shakes the game while `unlockAni` is stepped
// one frame per tick, and the shrine then stays open (frame 3) for the run.
// It takes no drop itself; targets drawn inside it are searched as nested.
class ShenMiao : public ui::base::DropContainer {
public:
    static constexpr double LOCK_REACH = 80;
    static constexpr int FRAME_LOCKED = 1;
    static constexpr int FRAME_OPENING = 2;
    static constexpr int FRAME_OPEN = 3;

    ShenMiao();
    ~ShenMiao() override;
    rt::Rect getPlaceArea() override { return {-566, -317, 1139, 540}; }

    bool isSwitcherArmed() const { return static_cast<bool>(click_); }
    bool isOpening() const { return opening_; }

private:
    void handleMove(vo::ItemMoveData& data);
    bool lockIn(int number, const char* stoneName, rt::DisplayObject* shell, rt::Container* home);
    void onSwitcherUp();
    void onSwitcherTap(const rt::Point& stagePt);
    void onTick(core::TickInfo& info);

    std::shared_ptr<rt::MovieClip> switcher_;
    std::shared_ptr<rt::MovieClip> unlockAni_;
    std::shared_ptr<MouseClick> click_;
    bool opening_ = false;
};

}  // namespace ui::aiqinhai
