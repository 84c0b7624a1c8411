#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 6 of a person's hat view.
class Hat6 : public ui::base::Hat {
public:
    Hat6();
};

}  // namespace ui::hats
