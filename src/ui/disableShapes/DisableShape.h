#pragma once
#include <string>
#include <vector>

#include "rt/core/Geometry.h"
#include "rt/timeline/MovieClip.h"
#include "vo/AdjustMethod.h"

namespace ui::disableShapes {

// An editor mark inside a floor's "areaViews". The floor tells the shapes
// apart by class and removes them after reading. The blocked areas are this
// class under the names blockedAreas lists: its dotted name alone gives the push rules
// ("ui.disableShapes.Disable2Bottom" pushes items below it).
class DisableShape : public rt::MovieClip {
public:
    // Each blocked area's class and its push rules, in order.
    struct Blocked {
        const char* className;
        std::vector<vo::AdjustMethod> rules;
    };
    static const std::vector<Blocked>& blockedAreas();

    DisableShape();
    // Built from the symbol of its dotted name, with the rules of that name.
    explicit DisableShape(const std::string& dottedName);
    // The floor never calls it.
    virtual rt::Point adjust(const rt::Rect&) { return {}; }
    // The rules, in order, of the blocked area this shape marks; none for
    // the base and for back edges.
    const std::vector<vo::AdjustMethod>& pushRules() const { return rules_; }

private:
    std::vector<vo::AdjustMethod> rules_;
};

}  // namespace ui::disableShapes
