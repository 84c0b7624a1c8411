#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 15 of a person's hat view.
class Hat15 : public ui::base::Hat {
public:
    Hat15();
};

}  // namespace ui::hats
