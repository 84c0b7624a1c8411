#pragma once
#include <string>

#include "ui/base/NormalSceneItem.h"

namespace ui::base {

// A decoration that presses go through, with a place area of its own. The
// hall's fences and sign boards are this class made with their area:
// Scenery("ui.shiwai.WeiLan3", {-330, -87, 661, 175}).
class Scenery : public NormalSceneItem {
public:
    // Built from the symbol of its dotted name.
    Scenery(const std::string& dottedName, const rt::Rect& placeArea);
    rt::Rect getPlaceArea() override { return placeArea_; }

private:
    rt::Rect placeArea_;
};

}  // namespace ui::base
