#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 17 of a person's hat view.
class Hat17 : public ui::base::Hat {
public:
    Hat17();
};

}  // namespace ui::hats
