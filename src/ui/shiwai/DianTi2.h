#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/base/DropContainer.h"

namespace ui::shiwai {

// The mirror image of DianTi1: landings on the right, a flight going down to
// the left, one step table for dolls and items alike. Nothing places it.
class DianTi2 : public ui::base::DropContainer {
public:
    using Step = std::pair<double, double>;
    static const std::vector<Step>& steps();

    DianTi2();

    std::shared_ptr<rt::Sprite> container;

    rt::Rect getPlaceArea() override { return {-1142, -423, 2285, 840}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    static std::optional<size_t> match(double x, double y);
};

}  // namespace ui::shiwai
