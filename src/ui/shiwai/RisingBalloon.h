#pragma once
#include <cstdint>
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::shiwai {

// What the two holders' balloons share: it rises instead of falling, hangs
// straight from the finger once picked up, and remembers the holder slot it
// was taken from. Its child "holder" is the end of the string a hand holds.
class RisingBalloon : public ui::base::InteractiveObj {
public:
    // The holder slot this balloon was taken from.
    std::string targetName;

    void doAction(const vo::ItemAction& action) override;
    bool isHallBalloon() const override { return true; }

protected:
    // Without art and without a slot.
    RisingBalloon(const std::string& className, int32_t itemType);
    // Built from the symbol of its dotted name, for the slot of that name.
    RisingBalloon(const std::string& dottedName, int32_t itemType, std::string slotName);
};

}  // namespace ui::shiwai
