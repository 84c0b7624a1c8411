#pragma once
#include <string>

#include "ui/shiwai/RisingBalloon.h"

namespace ui::shiwai {

// A clown's balloon. The nine of the clown's slots are one class made with a
// number: "ui.shiwai.Bubble4" is Bubble("ui.shiwai.Bubble4", 4), the balloon
// of slot "b4".
class Bubble : public RisingBalloon {
public:
    Bubble();
    Bubble(const std::string& dottedName, int number);
};

}  // namespace ui::shiwai
