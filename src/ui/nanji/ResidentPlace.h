#pragma once
#include <memory>

#include "rt/core/Geometry.h"

namespace rt {
class Container;
class Object;
}  // namespace rt

namespace ui::nanji {

// Takes person n out of the person panel into layer at pt; traced when the
// panel has no such person.
void takeResident(int n, rt::Container& layer, const rt::Point& pt, const rt::Object* who);

}  // namespace ui::nanji
