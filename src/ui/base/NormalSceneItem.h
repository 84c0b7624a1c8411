#pragma once
#include <string>

#include "rt/timeline/MovieClip.h"
#include "ui/ISceneItem.h"

namespace ui::base {

// A placed decoration that is neither dragged nor a drop target. Its place
// area is its own drawn rectangle.
class NormalSceneItem : public rt::MovieClip, public ui::ISceneItem {
public:
    NormalSceneItem();
    rt::Rect getPlaceArea() override;

protected:
    // Subclasses pass the symbol of their own dotted name.
    explicit NormalSceneItem(const std::string& symbolName);
};

}  // namespace ui::base
