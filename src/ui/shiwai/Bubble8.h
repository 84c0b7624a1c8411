#pragma once
#include "ui/shiwai/Bubble.h"

namespace ui::shiwai {

// The balloon of the holder's slot "b8".
class Bubble8 : public Bubble {
public:
    Bubble8();
};

}  // namespace ui::shiwai
