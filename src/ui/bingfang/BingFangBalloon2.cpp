/*
 * Builds the stand's second balloon, whose targetName "p2" ties it to that slot.
 */
#include "ui/bingfang/BingFangBalloon2.h"

namespace ui::bingfang {

BingFangBalloon2::BingFangBalloon2() : BingFangBalloon("ui.bingfang.BingFangBalloon2") {
    setClassName("ui.bingfang.BingFangBalloon2");
    targetName = "p2";
}

}  // namespace ui::bingfang
