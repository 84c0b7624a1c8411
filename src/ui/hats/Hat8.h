#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 8 of a person's hat view.
class Hat8 : public ui::base::Hat {
public:
    Hat8();
};

}  // namespace ui::hats
