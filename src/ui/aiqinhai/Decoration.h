#pragma once
#include <optional>
#include <string>

#include "rt/core/Geometry.h"
#include "ui/base/NormalSceneItem.h"

namespace ui::aiqinhai {

// Island scenery with no behaviour of its own (the fork and knife by the
// plates, the squid, the flower bed). A fixed place area when the art's
// bounds are not the right one.
class Decoration : public ui::base::NormalSceneItem {
public:
    explicit Decoration(const std::string& dottedName);
    Decoration(const std::string& dottedName, double x, double y, double width, double height);

    rt::Rect getPlaceArea() override;

private:
    std::optional<rt::Rect> area_;
};

}  // namespace ui::aiqinhai
