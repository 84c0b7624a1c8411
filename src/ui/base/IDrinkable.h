#pragma once

namespace ui::base {

// A cup whose content a person drinks when it is brought to the mouth.
class IDrinkable {
public:
    virtual ~IDrinkable() = default;
    virtual void doDrink() = 0;
};

}  // namespace ui::base
