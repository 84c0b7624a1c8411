/*
 * Turns a sceptre when it changes between hand and pointer; the two classes differ in the numbers
 * they pass on.
 */
#include "ui/aiji/HandSceptre.h"

namespace ui::aiji {

HandSceptre::HandSceptre(const std::string& dottedName, double heldRotation, double footOffset)
    : InteractiveObj(dottedName), heldRotation_(heldRotation) {
    setClassName(dottedName);
    inHandRotation = heldRotation;
    bottomOffset = footOffset;
}

void HandSceptre::doAction(const vo::ItemAction& action) {
    // The base runs first, so the rotation set below is the one that stays. Other action types
    // leave the angle alone.
    InteractiveObj::doAction(action);
    const std::string& t = action.type;
    if (t == vo::ItemAction::IN_HAND || t == vo::ItemAction::IN_LEFT_HAND || t == vo::ItemAction::IN_RIGHT_HAND)
        setRotation(heldRotation_);
    else if (t == vo::ItemAction::SELECTED)
        setRotation(0);
}

QuanZhang1::QuanZhang1() : HandSceptre("ui.aiji.QuanZhang1", 90, 0) {}

QuanZhang2::QuanZhang2() : HandSceptre("ui.aiji.QuanZhang2", -90, -93) {}

}  // namespace ui::aiji
