#pragma once
#include "ui/shiwai/Bubble.h"

namespace ui::shiwai {

// The balloon of the holder's slot "b6".
class Bubble6 : public Bubble {
public:
    Bubble6();
};

}  // namespace ui::shiwai
