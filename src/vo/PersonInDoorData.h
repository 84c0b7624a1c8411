#pragma once
#include <string>
#include <vector>

#include "rt/display/DisplayObject.h"

namespace vo {

// The payload of "PersonInDoor": who went through a door (or aboard a boat)
// and the world they go to.
struct PersonInDoorData {
    std::string store;
    // The person that went through a hall door.
    rt::DisplayObjectPtr person;
    // The persons aboard a boat; entries may be empty.
    std::vector<rt::DisplayObjectPtr> persons;
    bool boat = false;
};

}  // namespace vo
