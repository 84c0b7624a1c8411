/*
 * Keeps the optional place area given at construction and falls back on the base class's answer
 * without one.
 */
#include "ui/nanji/GiftToy.h"

namespace ui::nanji {

GiftToy::GiftToy(const std::string& dottedName, std::optional<rt::Rect> placeArea)
    : InteractiveObj(dottedName), placeArea_(placeArea) {
    setClassName(dottedName);
}

rt::Rect GiftToy::getPlaceArea() {
    return placeArea_ ? *placeArea_ : InteractiveObj::getPlaceArea();
}

}  // namespace ui::nanji
