#pragma once
#include <memory>
#include <optional>

#include "MouseClick.h"
#include "rt/timeline/MovieClip.h"

namespace ui::aiji {

// The great sceptre (QuanZhang, 权杖) on the temple floor. Each solved puzzle
// sends it a star; with both it wakes (frame 2) and becomes a button
// (frame 3): every completed press cycle of "ani2" reveals the throne (the
// first time) and switches the fountain and the waterfall together.
class QuanZhang : public rt::MovieClip {
public:
    static constexpr int FRAME_DORMANT = 1;
    static constexpr int FRAME_AWAKE = 2;
    static constexpr int FRAME_BUTTON = 3;

    QuanZhang();
    // The great sceptre built last; null before.
    static QuanZhang* instance();

    void onStarReceived(bool left);
    int stars() const { return stars_; }
    bool isArmed() const { return static_cast<bool>(click_); }
    // For depth among the temple floor's children: a fixed box, its foot on y 33.
    std::optional<rt::Rect> boundsOverride() const override;

private:
    void onStarShown();
    void awaken();
    void onTap(const rt::Point& stagePt);
    void onCycle();

    int stars_ = 0;
    bool firstCycle_ = true;
    std::shared_ptr<MouseClick> click_;
};

}  // namespace ui::aiji
