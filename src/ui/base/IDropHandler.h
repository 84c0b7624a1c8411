#pragma once

namespace vo {
struct TouchedPointItem;
}

namespace ui::base {

// A drop target: answers for itself and the targets nested in it, and places
// what it took. Implemented by display objects only.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;

    // The handler among this target and those nested in it that takes the
    // item, or null. Never the item itself, never lastHandler.
    virtual IDropHandler* findHandler(const vo::TouchedPointItem& item, IDropHandler* lastHandler = nullptr) = 0;
    // Places the item; called only on the handler findHandler returned.
    virtual void handleDrop(const vo::TouchedPointItem& item) = 0;
    // The item passes over the target; nothing calls it on targets.
    virtual void handleEnter(const vo::TouchedPointItem& item) = 0;
    // Takes back the hall's balloons (see InteractiveObj::isHallBalloon).
    virtual bool holdsHallBalloons() const { return false; }
};

}  // namespace ui::base
