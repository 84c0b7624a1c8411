#pragma once
#include <string>
#include <vector>

#include "rt/core/Geometry.h"
#include "rt/timeline/MovieClip.h"
#include "vo/AdjustMethod.h"

namespace ui::disableShapes {

// An editor mark inside a floor's "areaViews". The floor tells the shapes
// apart by class and removes them after reading.
class DisableShape : public rt::MovieClip {
public:
    DisableShape();
    // The floor never calls it.
    virtual rt::Point adjust(const rt::Rect&) { return {}; }
    // The rules, in order, of the blocked area this shape marks; none for
    // the base and for back edges.
    virtual std::vector<vo::AdjustMethod> pushRules() const { return {}; }

protected:
    explicit DisableShape(const std::string& symbolName);
};

}  // namespace ui::disableShapes
