/*
 * Builds the stand's first balloon, whose targetName "p1" ties it to that slot.
 */
#include "ui/bingfang/BingFangBalloon1.h"

namespace ui::bingfang {

BingFangBalloon1::BingFangBalloon1() : BingFangBalloon("ui.bingfang.BingFangBalloon1") {
    setClassName("ui.bingfang.BingFangBalloon1");
    targetName = "p1";
}

}  // namespace ui::bingfang
