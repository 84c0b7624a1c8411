#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 4 of a person's hat view.
class Hat4 : public ui::base::Hat {
public:
    Hat4();
};

}  // namespace ui::hats
