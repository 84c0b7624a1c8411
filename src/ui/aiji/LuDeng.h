#pragma once
#include "ui/base/BaseLamp.h"

namespace ui::aiji {

// A street lamp of Egypt's market (LuDeng, 路灯): a tap switches it, and the
// night layer's hole named as the lamp ("lamp1", "lamp2") follows.
class LuDeng : public ui::base::BaseLamp {
public:
    LuDeng();
};

}  // namespace ui::aiji
