#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 12 of a person's hat view.
class Hat12 : public ui::base::Hat {
public:
    Hat12();
};

}  // namespace ui::hats
