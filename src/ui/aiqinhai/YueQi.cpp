/*
 * Item actions start and stop the tune, and a ticker listener backs them up: while the tune loops,
 * each tick checks that the instrument still hangs in a hand. playing_ stands for both the loop
 * and the listener, so the two begin and end together.
 */
#include "ui/aiqinhai/YueQi.h"

#include "controller/sound/ViewAndSound.h"
#include "core/Ticker.h"
#include "ui/base/Person.h"
#include "vo/Constant.h"
#include "vo/ItemAction.h"

namespace ui::aiqinhai {

using vo::ItemAction;

std::string YueQi::musicOf(int number) {
    switch (number) {
        case 1: return "FX_SHU_QIN";
        case 2: return "FX_ZONG_SE_QIN";
        default: return "FX_JI_TA";
    }
}

YueQi::YueQi(const std::string& dottedName, int number) : InteractiveObj(dottedName), music_(musicOf(number)) {
    setClassName(dottedName);
    type = vo::Constant::TYPE_YUE_QI;
    inHandLimit = 70;
    gotoAndStop(FRAME_REST);
}

void YueQi::silence() {
    gotoAndStop(FRAME_REST);
    // Without a running tune there is neither loop nor listener to take away; the pose is reset
    // either way.
    if (playing_) {
        controller::sound::ViewAndSound::getInstance().removeItem(music_);
        core::Ticker::getInstance().removeListener(&YueQi::onTick, this);
    }
    playing_ = false;
}

bool YueQi::inHand() const {
    const rt::Container* hand = parent();
    // Climbs to the nearest Person above the hand. The instrument must be a direct child of one of
    // that person's hand containers; deeper nesting does not count.
    for (const rt::Container* up = hand ? hand->parent() : nullptr; up; up = up->parent()) {
        if (const auto* person = dynamic_cast<const ui::base::Person*>(up))
            return hand == person->leftHandContainer.get() || hand == person->rightHandContainer.get();
    }
    return false;
}

void YueQi::onTick(core::TickInfo&) {
    if (!inHand()) silence();
}

void YueQi::doAction(const ItemAction& action) {
    InteractiveObj::doAction(action);
    const std::string& t = action.type;
    if (t == ItemAction::SELECTED || t == ItemAction::DRAG_START) {
        silence();
    } else if (t == ItemAction::IN_HAND || t == ItemAction::IN_LEFT_HAND || t == ItemAction::IN_RIGHT_HAND) {
        gotoAndStop(FRAME_PLAYED);
        controller::sound::ViewAndSound::getInstance().addItem(this, music_);
        // A change from one hand to the other while playing must not add a second listener.
        if (!playing_) core::Ticker::getInstance().addListener(&YueQi::onTick, this);
        playing_ = true;
    }
}

}  // namespace ui::aiqinhai
