/*
 * Announces a coin's drag moves to whoever listens on one shared channel, after the base has
 * handled the action.
 */
#include "ui/yamaxun/CoinView.h"

#include "vo/Constant.h"
#include "vo/ItemMoveData.h"

namespace ui::yamaxun {

CoinView::CoinView() : InteractiveObj("ui.yamaxun.CoinView") {
    setClassName("ui.yamaxun.CoinView");
    type = vo::Constant::TYPE_COIN;
}

// Built on the first call, so a pillar can subscribe before there is a coin.
core::Listener& CoinView::moveListener() {
    static core::Listener channel;
    return channel;
}

void CoinView::doAction(const vo::ItemAction& action) {
    InteractiveObj::doAction(action);
    if (action.type != vo::ItemAction::DRAG_MOVE) return;
    vo::ItemMoveData data;
    data.obj = this;
    auto keep = keepAlive();  // a pillar may take the coin off the display
    moveListener().broadcast(MOVE, data);
}

}  // namespace ui::yamaxun
