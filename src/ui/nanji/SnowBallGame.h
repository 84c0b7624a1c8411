#pragma once
#include <memory>

#include "rt/core/Geometry.h"
#include "rt/timeline/MovieClip.h"
#include "ui/base/DropContainer.h"

namespace ui::base {
class InteractiveObj;
}

namespace ui::nanji {

// The snowman the child dresses: two stick hands, a scarf and any hat. A worn
// hat or scarf is kept hidden inside and shown by the `hat` and `weijin`
// looks; a press on a look gives the part back. Each part taken makes the
// snowman wiggle once (`ani`).
class SnowBallGame : public ui::base::DropContainer {
public:
    static constexpr rt::Point RIGHT_HAND{20, 3};
    static constexpr rt::Point LEFT_HAND{-231, 30};
    static constexpr rt::Point SCARF_CENTRE{-106, 55};
    static constexpr double HAND_REACH = 100;
    static constexpr double SCARF_REACH = 200;
    static constexpr int WIGGLE_FRAME = 2;
    static constexpr int SOUND_FRAME = 4;

    SnowBallGame();

    rt::Rect getPlaceArea() override { return {-222, -100, 250, 276}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    // The frame of `hat` that shows no hat (its last).
    int noHatFrame() const;

    std::shared_ptr<rt::MovieClip> ani, hat, weijin;
    std::shared_ptr<ui::base::InteractiveObj> wornHat, wornScarf;
    rt::Weak<ui::base::InteractiveObj> leftHand, rightHand;

private:
    void wiggle();
    void onHatDown(rt::Event& e);
    void onScarfDown(rt::Event& e);
    // A worn part shown again at the press and dragged from there.
    void giveBack(const std::shared_ptr<ui::base::InteractiveObj>& part, rt::Event& press);
    // A worn part shown again where it hung and let fall.
    void dropWorn(const std::shared_ptr<ui::base::InteractiveObj>& part);
};

}  // namespace ui::nanji
