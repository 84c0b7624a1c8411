#pragma once

namespace ui::base {

// What a person's mouth asks of an item dragged or dropped at it.
class IEatable {
public:
    virtual ~IEatable() = default;
    // Eat it now.
    virtual void doEat() = 0;
    // Whether it can be eaten now.
    virtual bool canEat() = 0;
};

}  // namespace ui::base
