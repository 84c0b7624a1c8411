#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "ui/shiwai/Stairs.h"

namespace ui::shiwai {

// The hall's stairs: an upper landing and a flight going down to the right.
// They only decide whether a doll or an item may stand on them and at which
// height it comes to rest.
class DianTi1 : public Stairs {
public:
    // (xLimit, level): the level is where a doll's origin or an item's bottom rests.
    using Step = std::pair<double, double>;
    static const std::vector<Step>& personSteps();
    static const std::vector<Step>& itemSteps();

    DianTi1();

    rt::Rect getPlaceArea() override { return {-1130, -271, 2490, 697}; }

    // The first row that x and y match, if any.
    static std::optional<size_t> match(const std::vector<Step>& steps, double x, double y);

protected:
    bool takesPerson(rt::Point p) const override;
    bool takesItem(const rt::Rect& r) const override;
    double personLevel(rt::Point p) const override;
    double itemLevel(const rt::Rect& r) const override;
};

}  // namespace ui::shiwai
