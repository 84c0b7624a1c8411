#pragma once
#include <string>

#include "rt/core/Geometry.h"

namespace vo {

// What an item is told by the game activity, persons, seats and machines.
// The type is compared as an exact string.
struct ItemAction {
    static constexpr const char* SELECTED = "SELECTED";
    static constexpr const char* RELEASED = "RELEASED";
    static constexpr const char* DRAG_START = "DragStart";
    static constexpr const char* DRAG_MOVE = "DragMove";
    static constexpr const char* DRAG_STOP = "DragStop";
    static constexpr const char* HANDLED = "Handled";
    static constexpr const char* IN_HAND = "inHand";
    static constexpr const char* IN_LEFT_HAND = "inLeftHand";
    static constexpr const char* IN_RIGHT_HAND = "inRightHand";
    static constexpr const char* IN_PANEL = "InPanel";
    static constexpr const char* SIT = "SIT";
    static constexpr const char* ON_ROPE = "OnRope";
    static constexpr const char* PURE = "Pure";

    std::string type;
    rt::Point pt;       // "OnRope": the person's position; "Pure": the stage point to pour at
    bool left = false;  // "OnRope" from a rope: the side the person hangs on

    ItemAction(std::string type = "") : type(std::move(type)) {}
    ItemAction(std::string type, rt::Point pt, bool left = false) : type(std::move(type)), pt(pt), left(left) {}
};

}  // namespace vo
