/*
 * Makes a RisingBalloon of TYPE_BING_FANG_BALLOON, either with the base's default look or from a
 * dotted name and a number, where 3 is passed on as "p3".
 */
#include "ui/bingfang/BingFangBalloon.h"

#include "vo/Constant.h"

namespace ui::bingfang {

BingFangBalloon::BingFangBalloon() : RisingBalloon(vo::Constant::TYPE_BING_FANG_BALLOON) {
    setClassName("ui.bingfang.BingFangBalloon");
}

BingFangBalloon::BingFangBalloon(const std::string& dottedName, int number)
    : RisingBalloon(dottedName, vo::Constant::TYPE_BING_FANG_BALLOON, "p" + std::to_string(number)) {
    setClassName(dottedName);
}

}  // namespace ui::bingfang
