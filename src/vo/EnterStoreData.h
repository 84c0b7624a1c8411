#pragma once
#include <string>

namespace vo {

// The payload of "EnterStore": the scene the game activity should change to.
struct EnterStoreData {
    std::string store;  // world key, or "" for the hall
    bool boat = false;  // set only for a boat trip
};

}  // namespace vo
