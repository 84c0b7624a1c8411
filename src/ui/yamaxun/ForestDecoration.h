#pragma once
#include <string>

#include "ui/base/NormalSceneItem.h"

namespace ui::yamaxun {

// Scenery without behaviour of its own (mushrooms, the vine, the alarm clock,
// the bean plant); its place area is its drawn bounds, and presses go through it.
class ForestDecoration : public ui::base::NormalSceneItem {
public:
    explicit ForestDecoration(const std::string& dottedName) : NormalSceneItem(dottedName) {
        // Presses go through to the swing, stone or doll behind it.
        setMouseEnabled(false);
        setMouseChildren(false);
    }
};

}  // namespace ui::yamaxun
