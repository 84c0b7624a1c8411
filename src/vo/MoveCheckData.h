#pragma once
#include "core/MessageData.h"
#include "rt/core/Object.h"
#include "rt/display/DisplayObject.h"

namespace vo {

// The payload of "MOVE_CHECK" on Constant::moveListener: the item being
// dragged over a floor.
struct MoveCheckData : core::MessageData {
    rt::Weak<rt::DisplayObject> view;
};

}  // namespace vo
