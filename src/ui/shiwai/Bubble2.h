#pragma once
#include "ui/shiwai/Bubble.h"

namespace ui::shiwai {

// The balloon of the holder's slot "b2".
class Bubble2 : public Bubble {
public:
    Bubble2();
};

}  // namespace ui::shiwai
