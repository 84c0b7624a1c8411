#pragma once
#include <optional>
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::nanji {

// A toy out of a gift box (the duck, the robot, the snow globe, the flag, the
// car, the ping-pong bat and ball): a plain draggable item with its art.
class GiftToy : public ui::base::InteractiveObj {
public:
    // Its drawn bounds are its place area unless it is given one.
    explicit GiftToy(const std::string& dottedName, std::optional<rt::Rect> placeArea = std::nullopt);
    rt::Rect getPlaceArea() override;

private:
    std::optional<rt::Rect> placeArea_;
};

}  // namespace ui::nanji
