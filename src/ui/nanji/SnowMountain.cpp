/*
 * Catches a person dropped near a rope and slides them to its hanging spot. ropeFor names the rope
 * for a point, canAcceptItem uses it to refuse drops out of reach, and handleDrop relies on that
 * check before hangPoint turns the drop into a target and a side.
 */
#include "ui/nanji/SnowMountain.h"

#include <cmath>

#include "ui/base/InteractiveObj.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/ItemAction.h"
#include "vo/TouchedPointItem.h"

namespace ui::nanji {

using ui::base::InteractiveObj;

namespace {
constexpr int LONG_ROPE = -1;
constexpr int NO_ROPE = -2;
}  // namespace

SnowMountain::SnowMountain() : DropContainer("ui.nanji.SnowMountain") {
    setClassName("ui.nanji.SnowMountain");
    acceptableList = {vo::Constant::TYPE_PERSON};
}

// Windows overlap, so list order decides: (-90, 0) fits points 2 and 3 and gets 2. The long rope
// comes last and has no upper limit on y.
int SnowMountain::ropeFor(const rt::Point& p) {
    for (size_t i = 0; i < ROPE_POINTS.size(); ++i) {
        const rt::Point& r = ROPE_POINTS[i];
        if (std::abs(p.x - r.x) < REACH && p.y > r.y - 30 && p.y < r.y + REACH) return static_cast<int>(i);
    }
    if (std::abs(p.x - LONG_ROPE_X) < REACH && p.y < LONG_ROPE_BOTTOM) return LONG_ROPE;
    return NO_ROPE;
}

// A person at (-90, 0) gets rope 2 and is not left of it, so hangs at (-65, 104). A point without
// a rope is treated as on the long one.
rt::Point SnowMountain::hangPoint(const rt::Point& p, bool& left) {
    const int rope = ropeFor(p);
    if (rope >= 0) {
        const rt::Point& r = ROPE_POINTS[static_cast<size_t>(rope)];
        left = p.x < r.x;
        return {left ? r.x - HANG_SIDE : r.x + HANG_SIDE, r.y + HANG_DROP};
    }
    left = p.x < LONG_ROPE_X;
    return {left ? LONG_ROPE_X - HANG_SIDE : LONG_ROPE_X + HANG_SIDE, std::max(p.y, LONG_ROPE_TOP)};
}

bool SnowMountain::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    return obj && ropeFor(getLocalPt(obj)) != NO_ROPE;
}

void SnowMountain::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    ui::shiwai::moveKeepingPlace(obj, this);
    bool left = false;
    const rt::Point to = hangPoint({obj->x(), obj->y()}, left);
    rt::Weak<InteractiveObj> person(obj);
    // Told only if the hill is still there when the move ends.
    obj->moveTo(
        to.x, to.y,
        [this, person, left](const std::vector<std::any>&) {
            // The person may have been taken elsewhere during the move, so the action needs the
            // hill to be still its parent.
            auto* p = person.get();
            if (!p || p->parent() != this) return;
            p->doAction(vo::ItemAction(vo::ItemAction::ON_ROPE, {p->x(), p->y()}, left));
        },
        this);
}

}  // namespace ui::nanji
