#pragma once
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Geometry.h"
#include "ui/base/DropContainer.h"

namespace ui::base {
class InteractiveObj;
}

namespace ui::shiwai {

// What the two balloon holders share: art slots that each hand out one
// balloon on a press (made by class name: the prefix and the slot's number)
// and show again when a balloon comes back.
class BalloonHolder : public ui::base::DropContainer {
public:
    // The slot of that name, or null.
    rt::DisplayObject* slot(const std::string& slotName) const;
    const rt::Rect& acceptRect() const { return acceptRect_; }

    void handleDrop(const vo::TouchedPointItem& item) override;

protected:
    BalloonHolder(const std::string& symbolName, std::string balloonPrefix, const std::vector<std::string>& slotNames,
                  const rt::Rect& acceptRect);

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    // The slot name a balloon of this holder's kind came from; nothing when the
    // item is not of that kind.
    virtual std::optional<std::string> targetNameOf(ui::base::InteractiveObj* item) const = 0;
    // Whether a balloon is refused while its slot already shows one.
    virtual bool refusesShownSlot() const { return false; }

private:
    void onSlotDown(rt::Event& e);
    // The balloon's slot, traced when it names none of this holder's slots.
    rt::DisplayObject* slotFor(ui::base::InteractiveObj* item, const std::string& targetName);

    std::string balloonPrefix_;
    rt::Rect acceptRect_;
    std::vector<rt::Weak<rt::DisplayObject>> slots_;
};

}  // namespace ui::shiwai
