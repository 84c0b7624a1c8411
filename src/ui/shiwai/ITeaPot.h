#pragma once
#include "core/Listener.h"
#include "core/MessageData.h"
#include "rt/core/Object.h"

namespace ui::base {
class InteractiveObj;
}

namespace ui::shiwai {

// The teapot as a tea cup sees it. The teapot keeps one class-wide channel,
// listener(), and sends "MOVE" on it with a TeaPotMoveData at every drag move;
// a cup that wants to be filled answers with the "Pure" action.
class ITeaPot {
public:
    static constexpr const char* MOVE = "MOVE";

    virtual ~ITeaPot() = default;
    // True from the "Pure" it accepts until its pouring has ended.
    virtual bool isDropping() const = 0;

    static core::Listener& listener();
};

struct TeaPotMoveData : core::MessageData {
    rt::Weak<ui::base::InteractiveObj> obj;
};

}  // namespace ui::shiwai
