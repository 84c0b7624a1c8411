#pragma once
#include <memory>

#include "MouseClick.h"
#include "ui/base/NormalSceneItem.h"

namespace ui::yamaxun {

// The forest statue. Locked until both pillars hold a coin; then its unlock
// clip shows the waterfall switch, whose taps open and close the waterfall.
// Any other tap toggles its second clip.
class DiaoXiang : public ui::base::NormalSceneItem {
public:
    static constexpr const char* SWITCH_EVENT = "爱琴海切换瀑布";

    DiaoXiang();
    ~DiaoXiang() override;

    // The statue built last.
    static DiaoXiang* getInstance();

    rt::Rect getPlaceArea() override { return {-694, -447, 1394, 812}; }

    // Plays the unlock clip through to its last frame, where the switch shows.
    void doUnlock();
    bool isUnlocked() const;

    // Tests press the switch through this.
    void onTap(const rt::Point& stagePt);

private:
    std::unique_ptr<MouseClick> click_;
};

}  // namespace ui::yamaxun
