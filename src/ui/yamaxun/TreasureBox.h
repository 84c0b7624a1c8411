#pragma once
#include <memory>

#include "MouseClick.h"
#include "core/TickInfo.h"
#include "rt/timeline/MovieClip.h"

namespace ui::yamaxun {

// The forest's treasure chest, drawn in the world's art: a tap opens it,
// stepping the opening clip frame by frame, and from frame 17 on it offers
// its item; a tap on the open chest closes it. Each opening offers the item
// anew. Taps while it moves do nothing.
class TreasureBox : public rt::MovieClip {
public:
    static constexpr int FRAME_CLOSED = 1;
    static constexpr int FRAME_OPENING = 2;
    static constexpr int FRAME_CLOSING = 3;
    static constexpr int OFFER_FRAME = 17;

    TreasureBox();
    ~TreasureBox() override;

    bool hasContent = true;
    rt::MovieClip* curAni() const { return curAni_.get(); }
    // The clip on the chest's frame (opening or closing), stepped or resting.
    rt::MovieClip* frameClip() const;
    // The offered item while the chest is open and it is there.
    rt::DisplayObject* offeredItem() const;

    void onTap(const rt::Point& stagePt);

private:
    void startStepping();
    void onTick(core::TickInfo& info);
    void offer(rt::MovieClip& clip);
    void onTake(rt::Event& press);

    rt::Weak<rt::MovieClip> curAni_;
    std::unique_ptr<MouseClick> click_;
};

}  // namespace ui::yamaxun
