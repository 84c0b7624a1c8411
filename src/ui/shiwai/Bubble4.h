#pragma once
#include "ui/shiwai/Bubble.h"

namespace ui::shiwai {

// The balloon of the holder's slot "b4".
class Bubble4 : public Bubble {
public:
    Bubble4();
};

}  // namespace ui::shiwai
