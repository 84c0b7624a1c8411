#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/base/DropContainer.h"

namespace ui::shiwai {

// The hall's stairs: an upper landing and a flight going down to the right.
// They only decide whether a doll or an item may stand on them and at which
// height it comes to rest.
class DianTi1 : public ui::base::DropContainer {
public:
    // (xLimit, level): the level is where a doll's origin or an item's bottom rests.
    using Step = std::pair<double, double>;
    static const std::vector<Step>& personSteps();
    static const std::vector<Step>& itemSteps();

    DianTi1();

    // What stands on the stairs; not searched for nested targets.
    std::shared_ptr<rt::Sprite> container;

    rt::Rect getPlaceArea() override { return {-1130, -271, 2490, 697}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    // The first row that x and y match, if any.
    static std::optional<size_t> match(const std::vector<Step>& steps, double x, double y);
};

}  // namespace ui::shiwai
