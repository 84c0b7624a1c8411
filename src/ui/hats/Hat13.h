#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 13 of a person's hat view.
class Hat13 : public ui::base::Hat {
public:
    Hat13();
};

}  // namespace ui::hats
