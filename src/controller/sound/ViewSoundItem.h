#pragma once
#include <string>

#include "rt/core/Object.h"
#include "rt/display/DisplayObject.h"

namespace controller::sound {

// An ambient sound bound to a view.
struct ViewSoundItem {
    rt::Weak<rt::DisplayObject> view;
    bool soundOn = false;
    std::string sound;  // the sound id
    std::string idx;    // the key
};

}  // namespace controller::sound
