#pragma once
#include <memory>
#include <string>

#include "rt/events/Event.h"

namespace ui::base {
class IDropHandler;
}
namespace vo {
struct TouchedPointItem;
}

namespace events {

// The drag events; unlike ExEvent they bubble by default.
class DragEvent : public rt::Event {
public:
    static constexpr const char* DRAG_START = "drag_start";
    static constexpr const char* DRAG_DROP = "drag_drop";

    DragEvent(std::string type, ui::base::IDropHandler* lastHandler = nullptr,
              std::shared_ptr<vo::TouchedPointItem> touchedPointItem = nullptr, bool bubbles = true,
              bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable),
          lastHandler(lastHandler),
          touchedPointItem(std::move(touchedPointItem)) {}

    std::unique_ptr<rt::Event> clone() const override { return std::make_unique<DragEvent>(*this); }

    // [DragEvent type="drag_start" bubbles=true cancelable=false eventPhase=2]
    std::string toString() const;

    // The handler the item leaves (set only on "drag_drop"); the new drop
    // search skips it. Valid while the event is dispatched.
    ui::base::IDropHandler* lastHandler = nullptr;
    std::shared_ptr<vo::TouchedPointItem> touchedPointItem;
};

}  // namespace events
