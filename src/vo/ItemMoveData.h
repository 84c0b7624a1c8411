#pragma once
#include <memory>

#include "core/MessageData.h"
#include "rt/display/DisplayObject.h"

namespace vo {

// The payload of "MOVE" on a key item's class channel: the item being dragged.
struct ItemMoveData : core::MessageData {
    rt::Weak<rt::DisplayObject> obj;
};

}  // namespace vo
