#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Geometry.h"

namespace ui {
class Store;
namespace base {
class DarkLayer;
}
}  // namespace ui

namespace vo {

// One row of the game activity's world table, keyed by the world key.
struct StoreInfo {
    std::string def;      // the world floor's class
    std::string darkDef;  // its night layer's class
    double ix = 0;        // world x a door entry puts at the middle of the screen
    double x = 0;         // the floor's x on a door entry: screenWidth / 2 - ix
    double width = 0;
    std::string name;  // analytics name
    std::string bg;    // music id; empty where it depends on the world's state
    // Made on the first entry and kept for the run.
    std::shared_ptr<ui::Store> view;
    std::shared_ptr<ui::base::DarkLayer> dark;
    double minX = 0;  // screenWidth - width
    double maxX = 0;
    // Where persons coming through a door arrive, in the world's coordinates.
    rt::Point entry;
    // The persons (by number) the world's furniture keeps on its first visit.
    std::vector<int> residents;
};

}  // namespace vo
