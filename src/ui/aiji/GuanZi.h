#pragma once
#include <memory>
#include <string>

#include "MouseClick.h"
#include "rt/core/Geometry.h"
#include "ui/base/NormalSceneItem.h"

namespace ui::base {
class InteractiveObj;
}

namespace ui::aiji {

// A clay jar (GuanZi, 罐子) of Egypt. A tap breaks it (frame 2) with a little
// swell and shows what it hides; each jar makes its surprise once per run.
// The world makes it whole again at every later entry, hiding a surprise
// nobody took out, which the next tap shows again. The members differ by
// number only: "ui.aiji.GuanZi1" hides the crown, "ui.aiji.GuanZi2" the key,
// the others gems; "ui.aiji.GuanZi3" (and the plain "ui.aiji.GuanZi") break
// open empty. The surprise's place is the art's marker "surprise".
class GuanZi : public ui::base::NormalSceneItem {
public:
    static constexpr int FRAME_WHOLE = 1;
    static constexpr int FRAME_BROKEN = 2;
    static constexpr double SWELL_SCALE = 1.1;
    static constexpr double SWELL_SECONDS = 0.2;

    GuanZi();
    GuanZi(const std::string& dottedName, int number);

    // The class of a member's surprise; empty for none.
    static std::string surpriseOf(int number);

    bool isBroken() const { return currentFrame() == FRAME_BROKEN; }
    bool isTapArmed() const { return static_cast<bool>(click_); }
    const std::string& surpriseDef() const { return surpriseDef_; }
    // The surprise once made.
    ui::base::InteractiveObj* surpriseItem() const;
    // Whole again; a surprise still inside is hidden.
    void reback();

private:
    void onTap(const rt::Point& stagePt);
    void onSwollen();
    void arm();

    std::string surpriseDef_;
    rt::Point surprisePt_;
    std::shared_ptr<ui::base::InteractiveObj> surprise_;
    // Holds the surprise above the jar's art; a surprise sent back home lands
    // here, away from the timeline's own children.
    std::shared_ptr<rt::Sprite> holder_;
    std::shared_ptr<MouseClick> click_;
};

}  // namespace ui::aiji
