/*
 * Reports a piece's drag moves on the channel of its family and sounds the failure when the drag
 * ends. The base class handles each action first. Each family has one static channel, so a puzzle
 * hears only its own pieces, and PuzzleGame decides about the fit.
 */
#include "ui/aiji/PuzzleBlock.h"

#include "controller/sound/SoundCtrller.h"
#include "vo/Constant.h"
#include "vo/ItemMoveData.h"

namespace ui::aiji {

PuzzleBlock::PuzzleBlock(const std::string& dottedName, int blockId, int32_t itemType)
    : InteractiveObj(dottedName), blockId_(blockId) {
    setClassName(dottedName);
    type = itemType;
    // The ratio is about 1.62, which brings a piece 147 wide to the slot's 238.
    selectedScale = PICKED_SCALE;
}

void PuzzleBlock::doAction(const vo::ItemAction& action) {
    InteractiveObj::doAction(action);
    if (action.type == vo::ItemAction::DRAG_MOVE) {
        vo::ItemMoveData data;
        data.obj = this;
        channel().broadcast(vo::ItemMoveData::MOVE, data);
    } else if (action.type == vo::ItemAction::RELEASED || action.type == vo::ItemAction::DRAG_STOP) {
        controller::sound::SoundCtrller::getInstance().showFx("FX_PUZZLE_WRONG");
    }
}

PuzzleBlock1::PuzzleBlock1(const std::string& dottedName, int blockId)
    : PuzzleBlock(dottedName, blockId, vo::Constant::TYPE_PUZZLE1) {}

// Built on first use, so the puzzle may register before any piece exists.
core::Listener& PuzzleBlock1::listener() {
    static core::Listener channel;
    return channel;
}

PuzzleBlock2::PuzzleBlock2(const std::string& dottedName, int blockId)
    : PuzzleBlock(dottedName, blockId, vo::Constant::TYPE_PUZZLE2) {}

core::Listener& PuzzleBlock2::listener() {
    static core::Listener channel;
    return channel;
}

}  // namespace ui::aiji
