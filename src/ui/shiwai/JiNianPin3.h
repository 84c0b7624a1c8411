#pragma once
#include "ui/shiwai/JiNianPin.h"

namespace ui::shiwai {

// A souvenir held like any other item (it is no book).
class JiNianPin3 : public JiNianPin {
public:
    JiNianPin3();
};

}  // namespace ui::shiwai
