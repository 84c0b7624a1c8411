#pragma once
#include "ui/shiwai/Bubble.h"

namespace ui::shiwai {

// The balloon of the holder's slot "b3".
class Bubble3 : public Bubble {
public:
    Bubble3();
};

}  // namespace ui::shiwai
