#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 2 of a person's hat view.
class Hat2 : public ui::base::Hat {
public:
    Hat2();
};

}  // namespace ui::hats
