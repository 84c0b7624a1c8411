#pragma once
#include "rt/timeline/MovieClip.h"

namespace ui::base {

// The person panel's button: frame 1 closed, frame 2 open. Taps land on the
// button itself, not on its drawn parts.
class PersonButton : public rt::MovieClip {
public:
    static constexpr int CLOSED = 1;
    static constexpr int OPEN = 2;

    PersonButton();
};

}  // namespace ui::base
