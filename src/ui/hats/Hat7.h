#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 7 of a person's hat view.
class Hat7 : public ui::base::Hat {
public:
    Hat7();
};

}  // namespace ui::hats
