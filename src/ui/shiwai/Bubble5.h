#pragma once
#include "ui/shiwai/Bubble.h"

namespace ui::shiwai {

// The balloon of the holder's slot "b5".
class Bubble5 : public Bubble {
public:
    Bubble5();
};

}  // namespace ui::shiwai
