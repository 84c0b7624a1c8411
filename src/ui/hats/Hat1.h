#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 1 of a person's hat view.
class Hat1 : public ui::base::Hat {
public:
    Hat1();
};

}  // namespace ui::hats
