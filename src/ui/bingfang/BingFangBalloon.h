#pragma once
#include <string>

#include "ui/shiwai/RisingBalloon.h"
#include "vo/Constant.h"

namespace ui::bingfang {

// A balloon of the balloon stand. Its three are one class made with a number:
// "ui.bingfang.BingFangBalloon2" is BingFangBalloon("ui.bingfang.BingFangBalloon2", 2),
// the balloon of slot "p2".
class BingFangBalloon : public ui::shiwai::RisingBalloon {
public:
    BingFangBalloon() : RisingBalloon("ui.bingfang.BingFangBalloon", vo::Constant::TYPE_BING_FANG_BALLOON) {}
    BingFangBalloon(const std::string& dottedName, int number)
        : RisingBalloon(dottedName, vo::Constant::TYPE_BING_FANG_BALLOON, "p" + std::to_string(number)) {}
};

}  // namespace ui::bingfang
