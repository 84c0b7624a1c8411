#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 16 of a person's hat view.
class Hat16 : public ui::base::Hat {
public:
    Hat16();
};

}  // namespace ui::hats
