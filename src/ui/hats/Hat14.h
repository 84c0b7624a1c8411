#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 14 of a person's hat view.
class Hat14 : public ui::base::Hat {
public:
    Hat14();
};

}  // namespace ui::hats
