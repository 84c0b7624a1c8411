#pragma once
#include "ui/shiwai/Bubble.h"

namespace ui::shiwai {

// The balloon of the holder's slot "b7".
class Bubble7 : public Bubble {
public:
    Bubble7();
};

}  // namespace ui::shiwai
