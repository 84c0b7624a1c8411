/*
 * Builds an interactive item whose art name and type the caller chooses.
 */
#include "ui/nanji/SnowmanHand.h"

namespace ui::nanji {

SnowmanHand::SnowmanHand(const std::string& dottedName, int32_t handType) : InteractiveObj(dottedName) {
    setClassName(dottedName);
    type = handType;
}

}  // namespace ui::nanji
