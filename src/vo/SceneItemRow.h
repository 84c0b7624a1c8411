#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rt/display/DisplayObject.h"

namespace vo {

// One row of a placement table. x is in the floor's art coordinates: the item
// stands at x + 400 on the floor. Tables list rows as
//   {1200, 900, "", "ui.shiwai.DianTi1", true, false, {{"scaleX", -1}}}
struct SceneItemRow {
    SceneItemRow() = default;
    SceneItemRow(double x, double y, std::string n, std::string c, bool isStatic, bool isTop,
                 std::vector<std::pair<std::string, double>> props = {}, std::optional<double> scaleX = std::nullopt,
                 rt::DisplayObjectPtr view = nullptr)
        : x(x),
          y(y),
          n(std::move(n)),
          c(std::move(c)),
          isStatic(isStatic),
          isTop(isTop),
          props(std::move(props)),
          scaleX(scaleX),
          view(std::move(view)) {}

    double x = 0;
    double y = 0;
    std::string n;  // instance name of the created view
    std::string c;  // full dotted class name of the item class
    bool isStatic = false;
    bool isTop = false;  // wins over isStatic
    // Assigned onto the new view in this order (scaleX, scaleY, rotation, ...).
    std::vector<std::pair<std::string, double>> props;
    std::optional<double> scaleX;  // assigned after props
    // An existing view: nothing is created, its position and name stay.
    rt::DisplayObjectPtr view;
};

}  // namespace vo
