/*
 * Sends the key's drag moves to whoever listens on a channel shared by all keys, and logs the
 * first press. The base class handles each action first. TreasureBox::onKeyMove receives the moves
 * and measures the distance itself, so the key needs no knowledge of the chest.
 */
#include "ui/aiji/KeyView.h"

#include "LogApp.h"
#include "vo/Constant.h"
#include "vo/ItemMoveData.h"

namespace ui::aiji {

KeyView::KeyView() : InteractiveObj("ui.aiji.KeyView") {
    setClassName("ui.aiji.KeyView");
    type = vo::Constant::TYPE_KEY;
}

core::Listener& KeyView::moveListener() {
    // Built on first use, so a listener can register before any key exists.
    static core::Listener channel;
    return channel;
}

bool& KeyView::findLogged() {
    static bool logged = false;
    return logged;
}

void KeyView::onDown(rt::Event& e) {
    InteractiveObj::onDown(e);
    if (findLogged()) return;
    findLogged() = true;
    LogApp::getInstance().logEvent("埃及找到钥匙");
}

void KeyView::doAction(const vo::ItemAction& action) {
    InteractiveObj::doAction(action);
    if (action.type != vo::ItemAction::DRAG_MOVE) return;
    vo::ItemMoveData data;
    data.obj = this;
    // Keep this last: TreasureBox::open destroys the key and takes it off its parent in answer to
    // a move.
    moveListener().broadcast(vo::ItemMoveData::MOVE, data);
}

}  // namespace ui::aiji
