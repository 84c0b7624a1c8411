#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 5 of a person's hat view.
class Hat5 : public ui::base::Hat {
public:
    Hat5();
};

}  // namespace ui::hats
