/*
 * Keeps hung clothes as peg frame numbers and turns them back into Cloth objects on demand. A
 * press runs takeFrom, which builds the object and empties the peg, then starts its drag. A drop
 * passes canAcceptItem and reaches handleDrop, which frees the nearest peg, records the new number
 * there and destroys the dropped object.
 */
#include "ui/aiji/ZhangPeng.h"

#include <cmath>

#include "MouseTouch.h"
#include "log.h"
#include "rt/input/PointerEvent.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/Cloth.h"
#include "ui/base/PegFrames.h"
#include "vo/Constant.h"
#include "vo/ItemAction.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiji {

using ui::base::Cloth;

ZhangPeng::ZhangPeng() : DropContainer("ui.aiji.ZhangPeng") {
    setClassName("ui.aiji.ZhangPeng");
    acceptableList = {vo::Constant::TYPE_CLOTHE};
    const int start[PEGS] = {5, 4, 3};
    // The first callback reads start by reference, so it is valid only while this constructor
    // runs.
    ui::base::hookPegs(
        *this, pegs_, [this, &start](int i) { show(i, start[i]); },
        [this](int i, rt::Event& e) { onPegPress(i, e); });
}

void ZhangPeng::show(int i, int clothId) {
    auto& peg = pegs_[i];
    if (!peg) return;
    // The last frame is the empty peg, so numbers outside 1 to totalFrames - 1 land there: with 6
    // frames, 5 shows cloth 5, while 0 or 6 gives frame 6.
    const int frame = clothId >= 1 && clothId < peg->totalFrames() ? clothId : peg->totalFrames();
    peg->gotoAndStop(frame);
    // The folded picture on the peg shows the same number.
    if (auto picture = std::dynamic_pointer_cast<rt::MovieClip>(peg->getChildByName("cloth")))
        picture->gotoAndStop(frame);
}

int ZhangPeng::shownCloth(int i) const {
    return ui::base::shownPiece(pegs_[i].get());
}

bool ZhangPeng::hasFrame(int clothId) const {
    return ui::base::pegsShow(pegs_, clothId);
}

std::shared_ptr<Cloth> ZhangPeng::takeFrom(int i) {
    const int n = shownCloth(i);
    if (n == 0) return nullptr;
    auto cloth = rt::ClassRegistry::createAs<Cloth>("ui.base.Cloth");
    // Leaving before show(i, 0) keeps the peg full when no cloth could be created.
    if (!cloth) return nullptr;
    cloth->selectFrame(n);
    cloth->setPosition(pegs_[i]->x(), pegs_[i]->y());
    addChild(cloth);
    show(i, 0);
    return cloth;
}

void ZhangPeng::onPegPress(int i, rt::Event& e) {
    e.stopPropagation();
    if (auto cloth = takeFrom(i)) cloth->startDragFrom(e);
}

bool ZhangPeng::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* cloth = dynamic_cast<Cloth*>(item.view.get());
    // A peg keeps only the number, so a cloth it has no frame for is refused.
    if (!cloth || !hasFrame(cloth->clothId())) return false;
    rt::Rect r = cloth->getValidRect(this);
    return r.left() > -361 && r.right() < 333 && r.bottom() > 90 && r.top() < 126;
}

void ZhangPeng::handleDrop(const vo::TouchedPointItem& item) {
    auto cloth = std::dynamic_pointer_cast<Cloth>(item.view.lock());
    if (!cloth) return;
    rt::Rect r = cloth->getValidRect(this);
    const double cx = r.x + r.width / 2;
    int best = -1;
    for (int i = 0; i < PEGS; ++i) {
        if (!pegs_[i]) continue;
        // The strict comparison keeps the lower peg on a tie.
        if (best < 0 || std::abs(pegs_[i]->x() - cx) < std::abs(pegs_[best]->x() - cx)) best = i;
    }
    if (best < 0) return;
    // The old cloth must come out before show overwrites its number.
    if (auto old = takeFrom(best)) {
        old->doAction(vo::ItemAction(vo::ItemAction::RELEASED));
        old->moveByAndRelease(rt::Point{0, GIVE_BACK_DROP}, this);
    }
    show(best, cloth->clothId());
    cloth->destroy();
    if (auto* p = cloth->parent()) p->removeChild(cloth.get());
}

}  // namespace ui::aiji
