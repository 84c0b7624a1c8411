#pragma once

namespace vo {

// The payload of "HOOK": whether the game's input is locked.
struct HookData {
    bool hook = false;  // true: input off; false: input on
};

}  // namespace vo
