/*
 * Sets up the balloon stand with its three slots and tells the holder which slot an item belongs
 * to, read from the balloon's own targetName.
 */
#include "ui/bingfang/BingFangBalloonC.h"

#include "ui/bingfang/BingFangBalloon.h"
#include "vo/Constant.h"

namespace ui::bingfang {

BingFangBalloonC::BingFangBalloonC()
    : BalloonHolder("ui.bingfang.BingFangBalloonC", "ui.bingfang.BingFangBalloon", {"p1", "p2", "p3"},
                    rt::Rect{-59, 136, 140, 150}) {
    setClassName("ui.bingfang.BingFangBalloonC");
    acceptableList = {vo::Constant::TYPE_BING_FANG_BALLOON};
}

std::optional<std::string> BingFangBalloonC::targetNameOf(ui::base::InteractiveObj* item) const {
    auto* balloon = dynamic_cast<BingFangBalloon*>(item);
    // An item of another class, or null, has no slot here.
    if (!balloon) return std::nullopt;
    return balloon->targetName;
}

}  // namespace ui::bingfang
