/*
 * Implements the one-item rule for rack and stick: accepts tests a rectangle against strict
 * limits, and hold swaps the contents.
 */
#include "ui/nanji/Roaster.h"

#include <cmath>

#include "rt/display/Container.h"
#include "ui/base/InteractiveObj.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"

namespace ui::nanji {

using ui::base::InteractiveObj;

bool RoastSpot::accepts(const rt::Rect& r) const {
    return std::abs(r.x + r.width / 2 - centreX) < 50 && r.bottom() > top && r.bottom() < bottom;
}

void RoastSpot::hold(rt::Container& container, const std::shared_ptr<InteractiveObj>& item,
                     ui::base::IDropHandler* owner) const {
    ui::shiwai::moveKeepingPlace(item, &container);
    std::vector<std::shared_ptr<InteractiveObj>> before;
    // The new item is already among the children here, so it is skipped by identity. The others
    // are listed first because releasing them may alter the children being walked.
    for (const auto& c : container.children()) {
        auto held = std::dynamic_pointer_cast<InteractiveObj>(c);
        if (held && held != item) before.push_back(held);
    }
    for (const auto& old : before) {
        old->moveByAndRelease({0, 0}, owner);
    }
    // Fish have their own resting point; any other type uses sweetAt.
    const rt::Point at = item->type == vo::Constant::TYPE_FISH ? fishAt : sweetAt;
    item->moveTo(at.x, at.y);
}

}  // namespace ui::nanji
