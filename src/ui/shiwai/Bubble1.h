#pragma once
#include "ui/shiwai/Bubble.h"

namespace ui::shiwai {

// The balloon of the holder's slot "b1".
class Bubble1 : public Bubble {
public:
    Bubble1();
};

}  // namespace ui::shiwai
