/*
 * Tracks which occupants of a seat are settled and which have been sent away but are still its
 * children. A caller runs putOut before take; in the other order the newcomer would count as
 * settled and be sent off too. The leaving list holds weak references, so it keeps no item alive.
 */
#include "ui/shiwai/SeatLayer.h"

#include <algorithm>

#include "ui/base/InteractiveObj.h"
#include "ui/shiwai/KeepPlace.h"

namespace ui::shiwai {

SeatLayer::SeatLayer() {
    setClassName("ui.shiwai.SeatLayer");
}

std::vector<ui::base::InteractiveObj*> SeatLayer::settled() const {
    std::vector<ui::base::InteractiveObj*> out;
    for (const auto& c : children()) {
        auto* item = dynamic_cast<ui::base::InteractiveObj*>(c.get());
        if (item && !isLeaving(item)) out.push_back(item);
    }
    return out;
}

bool SeatLayer::isLeaving(const ui::base::InteractiveObj* item) const {
    return std::any_of(leaving_.begin(), leaving_.end(),
                       [item](const rt::Weak<ui::base::InteractiveObj>& w) { return w.get() == item; });
}

// Entries whose item is gone are cleared in the same pass.
void SeatLayer::forget(const ui::base::InteractiveObj* item) {
    leaving_.erase(
        std::remove_if(leaving_.begin(), leaving_.end(),
                       [item](const rt::Weak<ui::base::InteractiveObj>& w) { return !w.get() || w.get() == item; }),
        leaving_.end());
}

void SeatLayer::putOut(const rt::Point& offset, ui::base::IDropHandler* seat) {
    // Those that left the layer (dragged off, dropped elsewhere) are no longer leaving.
    leaving_.erase(std::remove_if(leaving_.begin(), leaving_.end(),
                                  [this](const rt::Weak<ui::base::InteractiveObj>& w) {
                                      return !w.get() || w.get()->parent() != this;
                                  }),
                   leaving_.end());
    // settled() returns its own list, so marking and releasing items inside the loop cannot
    // disturb it.
    for (ui::base::InteractiveObj* item : settled()) {
        // Marked before the move starts, so another putOut during the move skips this item.
        leaving_.emplace_back(item);
        item->moveByAndRelease(offset, seat);
    }
}

void SeatLayer::take(const std::shared_ptr<ui::base::InteractiveObj>& item) {
    if (!item) return;
    // An item taken back while on its way out must lose its mark, or later calls to putOut would
    // pass it over.
    forget(item.get());
    moveKeepingPlace(item, this);
}

}  // namespace ui::shiwai
