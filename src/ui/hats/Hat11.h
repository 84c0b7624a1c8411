#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 11 of a person's hat view.
class Hat11 : public ui::base::Hat {
public:
    Hat11();
};

}  // namespace ui::hats
