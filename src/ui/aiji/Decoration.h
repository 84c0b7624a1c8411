#pragma once
#include <string>

#include "ui/base/NormalSceneItem.h"

namespace ui::aiji {

// A piece of Egypt's scenery with no behaviour of its own (the temple
// torches, the street's pillar): built from the symbol of its dotted name,
// its place area its own drawn rectangle; presses go through it.
class Decoration : public ui::base::NormalSceneItem {
public:
    explicit Decoration(const std::string& dottedName);
};

}  // namespace ui::aiji
