#pragma once
#include <memory>
#include <vector>

#include "MouseClick.h"
#include "core/TickInfo.h"
#include "rt/timeline/MovieClip.h"

namespace ui::base {
class InteractiveObj;
}

namespace ui::aiqinhai {

// The island's treasure chest, drawn in the villa's art. A tap opens it
// (frame 2) or closes it (frame 3); the opening and closing clips are
// stepped one frame per tick and taps wait for them. Each opening shows one
// of the sets still holding pieces, at random, from the opening clip's
// SHOW_FRAME; a set emptied while the chest is open is replaced by another
// rising into it. The pieces are made once: the chest never restocks.
class TreasureBox : public rt::MovieClip {
public:
    using Set = std::vector<std::shared_ptr<ui::base::InteractiveObj>>;
    static constexpr int FRAME_CLOSED = 1;
    static constexpr int FRAME_OPEN = 2;
    static constexpr int FRAME_CLOSING = 3;
    static constexpr int SHOW_FRAME = 17;
    static constexpr double RISE = 50;
    static constexpr double RISE_SECONDS = 0.5;

    TreasureBox();
    ~TreasureBox() override;

    const std::vector<Set>& treasures() const { return treasures_; }
    int curIdx() const { return curIdx_; }
    bool isAnimating() const { return curAni_ != nullptr; }
    // The clip under the chest's frame (opening or closing); null when closed.
    rt::MovieClip* frameClip() const;

private:
    void onTap(const rt::Point& stagePt);
    void doCheck(core::TickInfo& info);
    void checkChild(core::TickInfo& info);
    void recycleView();
    void renderBox(rt::Container* holder);
    void refill(rt::Container* holder);
    int pickSet() const;
    static void hideGlow(rt::Container* clip, bool andItems);

    std::vector<Set> treasures_;
    int curIdx_ = -1;
    rt::Weak<rt::Container> curContainer_;
    rt::MovieClip* curAni_ = nullptr;
    bool watching_ = false;
    std::shared_ptr<MouseClick> click_;
};

}  // namespace ui::aiqinhai
