#pragma once
#include <initializer_list>
#include <memory>

namespace rt {
class Container;
}

namespace ui::nanji {

// A new layer in owner (on top, or at the bottom when below is set) holding
// owner's art children of those names, in that order, where they stand.
std::shared_ptr<rt::Container> makeLayer(rt::Container& owner, std::initializer_list<const char*> names,
                                         bool below = false);

}  // namespace ui::nanji
