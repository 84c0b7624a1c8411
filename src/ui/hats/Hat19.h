#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 19 of a person's hat view.
class Hat19 : public ui::base::Hat {
public:
    Hat19();
};

}  // namespace ui::hats
