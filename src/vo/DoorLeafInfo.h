#pragma once

namespace vo {

// Where a door's two leaves stand, in the coordinates of the door's "door" child.
struct DoorLeafInfo {
    double left = 0;   // x of the left leaf
    double right = 0;  // x of the right leaf
};

}  // namespace vo
