#pragma once
#include "ui/shiwai/Bubble.h"

namespace ui::shiwai {

// The balloon of the holder's slot "b0".
class Bubble0 : public Bubble {
public:
    Bubble0();
};

}  // namespace ui::shiwai
