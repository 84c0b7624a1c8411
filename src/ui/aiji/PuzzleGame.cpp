/*
 * Takes puzzle pieces out of the player's drag as soon as they come near their slot. Moves arrive
 * from the pieces' channel at onPieceMove, which compares positions, fills the slot and counts.
 * The last piece leads to solve, which plays the completion clip and then sends a star to
 * QuanZhang. A visible slot means a filled one, so the art itself records which pieces are in.
 */
#include "ui/aiji/PuzzleGame.h"

#include "LogApp.h"
#include "controller/sound/SoundCtrller.h"
#include "events/ExEvent.h"
#include "log.h"
#include "ui/aiji/PuzzleBlock.h"
#include "ui/aiji/QuanZhang.h"
#include "vo/StagePointData.h"

namespace ui::aiji {

PuzzleGame::PuzzleGame(const std::string& symbolName, core::Listener& pieces, bool left, std::string logEvent)
    : DropContainer(symbolName), left_(left), logEvent_(std::move(logEvent)) {
    setClassName(symbolName);
    gotoAndStop(1);
    for (int i = 1; i <= PIECES; ++i) {
        if (auto slot = getChildByName("b" + std::to_string(i))) slot->setVisible(false);
        else log(this, "art missing: b" + std::to_string(i));
    }
    pieces.addListener(vo::ItemMoveData::MOVE, &PuzzleGame::onPieceMove, this);
}

void PuzzleGame::onPieceMove(vo::ItemMoveData& data) {
    // Off the display (another scene, or culled) it hears nothing.
    if (isSolved() || !isOnStage()) return;
    auto* piece = dynamic_cast<PuzzleBlock*>(data.obj.get());
    // Something other than a puzzle piece and a piece without a parent both end here as null;
    // without a parent there is no space to convert from.
    rt::Container* home = piece ? piece->parent() : nullptr;
    if (!home) return;
    auto slot = getChildByName("b" + std::to_string(piece->blockId()));
    // A slot already showing is filled, so a second piece with the same number is left in the
    // drag.
    if (!slot || slot->visible()) return;
    // The piece's position is in its parent's space and the slot's in this puzzle's, so it goes
    // through stage coordinates before they are compared.
    rt::Point p = globalToLocal(home->localToGlobal({piece->x(), piece->y()}));
    // An offset of 60 and 70 is about 92 away and snaps; 80 and 60 is exactly 100 and does not.
    if (rt::Point::distance(p, {slot->x(), slot->y()}) >= SNAP_REACH) return;

    slot->setVisible(true);
    // Taken mid-drag: the game activity ends the drag without a drop.
    auto keep = piece->keepAlive();
    // The pointer kept above holds the piece through its destruction and its removal from the
    // parent.
    piece->destroy();
    home->removeChild(piece);
    ++fitted_;
    auto& sound = controller::sound::SoundCtrller::getInstance();
    // Asked after the count went up, so the third piece gets the completion sound instead of the
    // smoke and the usual one.
    if (isSolved()) {
        sound.showFx("FX_PUZZLE_COMPLETE");
        solve();
        return;
    }
    rt::Point at = localToGlobal({slot->x(), slot->y()});
    dispatchEvent(events::ExEvent("ShowSmoke", vo::StagePointData{at}, true));
    sound.showFx("FX_PUZZLE_RIGHT");
}

void PuzzleGame::solve() {
    gotoAndStop(2);
    LogApp::getInstance().logEvent(logEvent_);
    // Looked up after the change to frame 2, where the completion clip is.
    auto ani = getChild<rt::MovieClip>("ani");
    const bool left = left_;
    // Runs when the animation ends, so it finds the sceptre only then and does nothing if there is
    // none.
    auto sendStar = [left] {
        if (auto* sceptre = QuanZhang::instance()) sceptre->onStarReceived(left);
    };
    if (!ani) {
        log(this, "art missing: ani");
        sendStar();
        return;
    }
    rt::MovieClip* a = ani.get();
    // The clip stores this script, so it captures a plain pointer; a shared one would make the
    // clip keep itself alive.
    a->addFrameScript(a->totalFrames(), [a, sendStar] {
        a->stop();
        sendStar();
    });
    a->gotoAndPlay(1);
}

PuzzleGame1::PuzzleGame1() : PuzzleGame("ui.aiji.PuzzleGame1", PuzzleBlock1::listener(), true, "埃及兔子拼图完成") {}

PuzzleGame2::PuzzleGame2() : PuzzleGame("ui.aiji.PuzzleGame2", PuzzleBlock2::listener(), false, "埃及狗拼图完成") {}

}  // namespace ui::aiji
