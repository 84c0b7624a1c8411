/*
 * Turns hat numbers into hats that can be dragged, and hats back into numbers. The frame each
 * peg's clip stands on is the only record of what hangs there, so reading and changing a peg both
 * go through that frame. A press calls takeFrom and starts a drag with the hat it makes. A drop
 * goes through canAcceptItem and then handleDrop, which uses the same takeFrom to clear the
 * nearest peg before it shows the new number.
 */
#include "ui/aiji/HatSets.h"

#include <cmath>

#include "MouseTouch.h"
#include "log.h"
#include "rt/input/PointerEvent.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/Hat.h"
#include "ui/base/PegFrames.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiji {

using ui::base::Hat;

// takeFrom hands this name to the class registry, so the names must match the registered ones: 7
// gives "ui.hats.Hat7".
std::string HatSets::hatClass(int hatId) {
    if (hatId >= 1 && hatId <= 19) return "ui.hats.Hat" + std::to_string(hatId);
    if (hatId == 20) return "ui.nanji.ShuiTongHat";
    if (hatId == 21) return "ui.aiji.Crown";
    return {};
}

HatSets::HatSets() : DropContainer("ui.aiji.HatSets") {
    setClassName("ui.aiji.HatSets");
    acceptableList = {vo::Constant::TYPE_HAT};
    // Peg 0 starts with hat 5, peg 1 with hat 4 and peg 2 with hat 3. The setup callback holds
    // this local array by reference, so it may run only while the constructor does.
    const int start[PEGS] = {5, 4, 3};
    ui::base::hookPegs(
        *this, pegs_,
        [this, &start](int i) {
            hats_[i] = std::dynamic_pointer_cast<rt::MovieClip>(pegs_[i]->getChildByName("hat"));
            // The entry stays null after this, and handleDrop passes over such a peg.
            if (!hats_[i]) log(this, "art missing: hat clip of peg", i + 1);
            else hats_[i]->gotoAndStop(start[i]);
        },
        [this](int i, rt::Event& e) { onPegPress(i, e); });
}

int HatSets::shownHat(int i) const {
    return ui::base::shownPiece(hats_[i].get());
}

bool HatSets::hasFrame(int hatId) const {
    return ui::base::pegsShow(hats_, hatId);
}

std::shared_ptr<Hat> HatSets::takeFrom(int i) {
    const int n = shownHat(i);
    if (n == 0) return nullptr;
    auto hat = std::dynamic_pointer_cast<Hat>(rt::ClassRegistry::tryCreate(hatClass(n)));
    if (!hat) {
        log(this, "no hat class for number", n);
        return nullptr;
    }
    // The clip is a child of the peg and the hat becomes one too, so x and y carry over unchanged.
    hat->setPosition(hats_[i]->x(), hats_[i]->y());
    pegs_[i]->addChild(hat);
    // Done only once a hat exists, so a number without a class stays on its peg.
    hats_[i]->gotoAndStop(hats_[i]->totalFrames());
    return hat;
}

void HatSets::onPegPress(int i, rt::Event& e) {
    if (auto hat = takeFrom(i)) hat->prepare4Drag(e);
}

bool HatSets::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* hat = dynamic_cast<Hat*>(item.view.get());
    if (!hat || !hasFrame(hat->hatId())) return false;
    rt::Rect r = hat->getValidRect(this);
    // The hat must lie wholly between -228 and 300 across, but need only overlap the band from
    // -150 to -27 in height: top -200 with bottom -100 passes.
    return r.left() > -228 && r.right() < 300 && r.bottom() > -150 && r.top() < -27;
}

void HatSets::handleDrop(const vo::TouchedPointItem& item) {
    // The shared pointer keeps the hat alive while it is taken off its parent at the end.
    auto hat = std::dynamic_pointer_cast<Hat>(item.view.lock());
    if (!hat) return;
    rt::Rect r = hat->getValidRect(this);
    const double cx = r.x + r.width / 2;
    int best = -1;
    for (int i = 0; i < PEGS; ++i) {
        if (!pegs_[i] || !hats_[i]) continue;
        // The peg nearest to the hat's middle wins, and on a tie the lower index. With pegs at
        // -100, 0 and 100 and a middle of 10, the distances are 110, 10 and 90, so peg 1 is
        // chosen.
        if (best < 0 || std::abs(pegs_[i]->x() - cx) < std::abs(pegs_[best]->x() - cx)) best = i;
    }
    if (best < 0) return;
    // The hat that hung there drops from its place.
    if (auto old = takeFrom(best)) old->moveByAndRelease(rt::Point{0, 0}, this);
    // Must follow takeFrom, which reads the old number from this same clip and then blanks it.
    hats_[best]->gotoAndStop(hat->hatId());
    hat->destroy();
    if (auto* p = hat->parent()) p->removeChild(hat.get());
}

}  // namespace ui::aiji
