#pragma once
#include "ui/base/BaseLamp.h"

namespace ui::shiwai {

// The lamp drawn on the hall's service counter (named "lamp6" there): a tap
// switches it, and its light hole in the hall's night layer follows.
class Lamp3 : public ui::base::BaseLamp {
public:
    Lamp3();
};

}  // namespace ui::shiwai
