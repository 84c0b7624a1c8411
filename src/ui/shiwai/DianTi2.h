#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "ui/shiwai/Stairs.h"

namespace ui::shiwai {

// The mirror image of DianTi1: landings on the right, a flight going down to
// the left, one step table for dolls and items alike. Nothing places it.
class DianTi2 : public Stairs {
public:
    using Step = std::pair<double, double>;
    static const std::vector<Step>& steps();

    DianTi2();

    rt::Rect getPlaceArea() override { return {-1142, -423, 2285, 840}; }

    static std::optional<size_t> match(double x, double y);

protected:
    bool takesPerson(rt::Point p) const override;
    bool takesItem(const rt::Rect& r) const override;
    double personLevel(rt::Point p) const override;
    double itemLevel(const rt::Rect& r) const override;
};

}  // namespace ui::shiwai
