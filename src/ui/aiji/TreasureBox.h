#pragma once
#include <memory>

#include "MouseClick.h"
#include "rt/core/Geometry.h"
#include "rt/timeline/MovieClip.h"
#include "vo/ItemMoveData.h"

namespace ui::aiji {

// Egypt's treasure chest, drawn into the world's art. Until the key comes a
// tap replays the hint bubble; the key dragged within reach of its lock is
// used up, the chest opens with light and two folded clothes lie in it.
// Frame 1 closed, frame 2 open (its bottom child is the opening animation,
// with "lights" and "items").
class TreasureBox : public rt::MovieClip {
public:
    static constexpr int FRAME_CLOSED = 1;
    static constexpr int FRAME_OPEN = 2;
    static constexpr double KEY_REACH = 100;
    static constexpr int CLOTHES_FRAME = 17;  // of the opening animation (and where the hint closes)
    static constexpr int OPENED_FRAME = 21;

    TreasureBox();
    ~TreasureBox() override;

    bool isOpen() const { return currentFrame() == FRAME_OPEN; }
    rt::MovieClip* bubble() const { return bubble_.get(); }
    rt::MovieClip* openAni() const { return openAni_.get(); }
    // The point the key must come near, in the chest's coordinates.
    static rt::Point lockPoint() { return {-13, 25}; }

private:
    void onTap(const rt::Point& stagePt);
    void onKeyMove(vo::ItemMoveData& data);
    void open(rt::DisplayObject& key);
    void putClothes();
    bool bubbleResting() const;

    std::shared_ptr<rt::MovieClip> bubble_;
    std::shared_ptr<rt::MovieClip> openAni_;
    std::shared_ptr<MouseClick> click_;
};

}  // namespace ui::aiji
