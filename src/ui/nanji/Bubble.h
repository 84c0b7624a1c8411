#pragma once
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::nanji {

// A balloon out of a gift box: it rises instead of falling and a hand holds it
// by its `holder`. "ui.nanji.Bubble1" to "Bubble3" are this class made with
// their names and place areas.
class Bubble : public ui::base::InteractiveObj {
public:
    Bubble(const std::string& dottedName, const rt::Rect& placeArea);
    rt::Rect getPlaceArea() override { return placeArea_; }

private:
    rt::Rect placeArea_;
};

}  // namespace ui::nanji
