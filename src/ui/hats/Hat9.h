#pragma once
#include "ui/base/Hat.h"

namespace ui::hats {

// A hall hat; it shows frame 9 of a person's hat view.
class Hat9 : public ui::base::Hat {
public:
    Hat9();
};

}  // namespace ui::hats
