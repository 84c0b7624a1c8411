#pragma once
#include <string>

#include "ui/shiwai/RisingBalloon.h"

namespace ui::bingfang {

// A balloon of the balloon stand. Its three are one class made with a number:
// "ui.bingfang.BingFangBalloon2" is BingFangBalloon("ui.bingfang.BingFangBalloon2", 2),
// the balloon of slot "p2".
class BingFangBalloon : public ui::shiwai::RisingBalloon {
public:
    BingFangBalloon();
    BingFangBalloon(const std::string& dottedName, int number);
};

}  // namespace ui::bingfang
