#pragma once
#include "ui/base/DropContainer.h"

namespace ui::aiqinhai {

// The white villa. It takes no drop itself; the upper floor, the door and the
// windows drawn inside it are searched as its nested targets.
class BigHouse : public ui::base::DropContainer {
public:
    BigHouse();
};

}  // namespace ui::aiqinhai
