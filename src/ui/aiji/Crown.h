#pragma once
#include "ui/base/Hat.h"

namespace ui::aiji {

// The pharaoh's crown out of a jar: a hat, number 21, worn like any hat.
class Crown : public ui::base::Hat {
public:
    static constexpr int HAT_ID = 21;
    Crown();
};

}  // namespace ui::aiji
