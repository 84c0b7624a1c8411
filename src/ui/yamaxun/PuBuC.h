#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::base {
class InteractiveObj;
}

namespace ui::yamaxun {

// The secret cave behind the waterfall: three cloth pegs and three hat pegs
// that hand out and take their pieces, and a floor where anything else lies.
// Drops are taken only while the cave (the open fall) shows.
class PuBuC : public ui::base::DropContainer {
public:
    static constexpr double FLOOR_Y = 360;
    static constexpr double PEG_REACH = 70;
    static constexpr double CLOTH_LINE = -200;  // a cloth is hung when its point is above this
    static constexpr double HAT_LINE = 191;
    static constexpr const char* CLOTH_PEGS[] = {"c1", "c2", "c3"};
    static constexpr const char* HAT_PEGS[] = {"h1", "h2", "h3"};

    PuBuC();

    // Shows piece n on a peg (its last frame is the empty peg).
    static void showPeg(rt::MovieClip& peg, int n);
    static bool holdsPiece(const rt::MovieClip& peg) { return peg.currentFrame() < peg.totalFrames(); }

    rt::MovieClip* peg(const char* name) const;
    // Where loose items lie, over the cave's art.
    rt::Sprite* floorLayer() const { return floor_.get(); }

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

private:
    void onClothPeg(rt::MovieClip& peg, rt::Event& press);
    void onHatPeg(rt::MovieClip& peg, rt::Event& press);
    // A new hat of the class the peg shows; null on the empty peg.
    std::shared_ptr<ui::base::InteractiveObj> hatOf(const rt::MovieClip& peg) const;
    std::shared_ptr<ui::base::InteractiveObj> clothOf(const rt::MovieClip& peg) const;
    // Lays item on the floor layer at p, falling to the floor line when above it.
    void layDown(const std::shared_ptr<ui::base::InteractiveObj>& item, const rt::Point& p, bool toFloor);

    std::shared_ptr<rt::Sprite> floor_;
};

}  // namespace ui::yamaxun
