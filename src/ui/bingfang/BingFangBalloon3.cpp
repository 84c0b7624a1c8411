/*
 * Builds the stand's third balloon, whose targetName "p3" ties it to that slot.
 */
#include "ui/bingfang/BingFangBalloon3.h"

namespace ui::bingfang {

BingFangBalloon3::BingFangBalloon3() : BingFangBalloon("ui.bingfang.BingFangBalloon3") {
    setClassName("ui.bingfang.BingFangBalloon3");
    targetName = "p3";
}

}  // namespace ui::bingfang
