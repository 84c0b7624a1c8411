/*
 * Uncovers a shell on selection and reports the drag moves of shells 2 and 8. The number given at
 * construction picks both the fixed touch rectangle and the channel, so doAction needs no further
 * setup.
 */
#include "ui/aiqinhai/BeiKe.h"

#include "vo/ItemAction.h"
#include "vo/ItemMoveData.h"

namespace ui::aiqinhai {

rt::Rect BeiKe::areaOf(int number) {
    switch (number) {
        case 1: return {-29, -50, 100, 92};
        case 2: return {-93, -48, 196, 97};
        case 4: return {-119, -68, 232, 130};
        case 5: return {-60, -63, 127, 111};
        case 6: return {-73, -52, 138, 90};
        case 7: return {-37, -45, 102, 77};
        case 8: return {-69, -51, 110, 85};
        default: return {-50, -50, 100, 100};
    }
}

core::Listener* BeiKe::moveListener(int number) {
    // Static channels are shared by all shells of a number and outlive each of them, so listeners
    // need no shell instance.
    static core::Listener shell2, shell8;
    if (number == 2) return &shell2;
    if (number == 8) return &shell8;
    return nullptr;
}

BeiKe::BeiKe(const std::string& dottedName, int number) : InteractiveObj(dottedName), number_(number) {
    setClassName(dottedName);
    areaRect = areaOf(number);
}

void BeiKe::hideSa() {
    // Covers must be numbered without a gap: with sa1 and sa3 only, the loop stops at 2 and sa3
    // stays visible. Later presses just hide them again.
    for (int i = 1;; ++i) {
        auto sand = getChildByName("sa" + std::to_string(i));
        if (!sand) break;
        sand->setVisible(false);
    }
}

void BeiKe::doAction(const vo::ItemAction& action) {
    InteractiveObj::doAction(action);
    if (action.type == vo::ItemAction::SELECTED) {
        hideSa();
    } else if (action.type == vo::ItemAction::DRAG_MOVE) {
        if (auto* channel = moveListener(number_)) {
            vo::ItemMoveData data;
            data.obj = this;
            channel->broadcast(vo::ItemMoveData::MOVE, data);
        }
    }
}

}  // namespace ui::aiqinhai
