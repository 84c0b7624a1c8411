#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 18 of a person's hat view.
class Hat18 : public ui::base::Hat {
public:
    Hat18();
};

}  // namespace ui::hats
