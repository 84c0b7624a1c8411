#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 3 of a person's hat view.
class Hat3 : public ui::base::Hat {
public:
    Hat3();
};

}  // namespace ui::hats
