#pragma once
#include "core/MessageData.h"
#include "rt/display/DisplayObject.h"

namespace vo {

// The payload of "MOVE" on a key item's class channel (puzzle pieces, the
// key, the coins): the item being dragged.
struct ItemMoveData : core::MessageData {
    static constexpr const char* MOVE = "MOVE";
    rt::Weak<rt::DisplayObject> obj;
};

}  // namespace vo
