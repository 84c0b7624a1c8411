#pragma once
#include <string>

#include "ui/shiwai/RisingBalloon.h"
#include "vo/Constant.h"

namespace ui::shiwai {

// A clown's balloon. The nine of the clown's slots are one class made with a
// number: "ui.shiwai.Bubble4" is Bubble("ui.shiwai.Bubble4", 4), the balloon
// of slot "b4".
class Bubble : public RisingBalloon {
public:
    Bubble() : RisingBalloon("ui.shiwai.Bubble", vo::Constant::TYPE_BUBBLE) {}
    Bubble(const std::string& dottedName, int number)
        : RisingBalloon(dottedName, vo::Constant::TYPE_BUBBLE, "b" + std::to_string(number)) {}
};

}  // namespace ui::shiwai
