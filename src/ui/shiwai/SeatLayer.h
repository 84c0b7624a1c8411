#pragma once
#include <memory>
#include <vector>

#include "rt/core/Geometry.h"
#include "rt/display/Container.h"

namespace ui::base {
class IDropHandler;
class InteractiveObj;
}  // namespace ui::base

namespace ui::shiwai {

// A seat's layer that holds one settled occupant. Taking a newcomer puts the
// settled one out first: moved aside and released to a drop search without
// the seat. Occupants already on their way out are not sent again, so a quick
// run of drops never leaves two settled occupants on one seat.
class SeatLayer : public rt::Sprite {
public:
    SeatLayer();

    // Puts out every settled occupant, moved by offset and released without seat.
    void putOut(const rt::Point& offset, ui::base::IDropHandler* seat);
    // Moves item in keeping its place on screen; it is settled from now on.
    void take(const std::shared_ptr<ui::base::InteractiveObj>& item);
    // Children that are not on their way out.
    std::vector<ui::base::InteractiveObj*> settled() const;
    bool isLeaving(const ui::base::InteractiveObj* item) const;

private:
    void forget(const ui::base::InteractiveObj* item);

    std::vector<rt::Weak<ui::base::InteractiveObj>> leaving_;
};

}  // namespace ui::shiwai
