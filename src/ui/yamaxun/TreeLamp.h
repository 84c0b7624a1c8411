#pragma once
#include "ui/base/BaseLamp.h"

namespace ui::yamaxun {

// A tree lamp that switches the night layer's hole of its name.
class TreeLamp : public ui::base::BaseLamp {
public:
    TreeLamp() : BaseLamp("ui.yamaxun.TreeLamp") {}
};

}  // namespace ui::yamaxun
