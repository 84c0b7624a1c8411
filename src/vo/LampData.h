#pragma once
#include <string>

namespace vo {

// The payload of "Lamp": which light hole of the night layer, and whether it shows.
struct LampData {
    std::string str;  // the hole's name, "lamp" and a digit
    bool visible = false;
};

}  // namespace vo
