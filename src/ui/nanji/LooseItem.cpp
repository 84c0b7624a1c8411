/*
 * Copies its constructor arguments into inherited interaction fields, so one class serves many
 * differently configured items.
 */
#include "ui/nanji/LooseItem.h"

namespace ui::nanji {

LooseItem::LooseItem(const std::string& dottedName, int32_t itemType, const std::string& pressSound, double footOffset)
    : InteractiveObj(dottedName) {
    setClassName(dottedName);
    type = itemType;
    _clickSoundId = pressSound;
    bottomOffset = footOffset;
}

}  // namespace ui::nanji
