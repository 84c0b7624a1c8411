#pragma once
#include <memory>

#include "vo/WorldTable.h"

namespace ui {
class Store;
namespace base {
class DarkLayer;
}
}  // namespace ui

namespace vo {

// The run-time state of one world of the game activity's scene table, keyed
// by the world key; its fixed columns are its row of the world table.
struct StoreInfo {
    const WorldRow* row = nullptr;
    // Made on the first entry and kept for the run.
    std::shared_ptr<ui::Store> view;
    std::shared_ptr<ui::base::DarkLayer> dark;
    // Follow the screen: x = screenWidth / 2 - ix (a door entry's x),
    // minX = screenWidth - width, maxX = 0.
    double x = 0;
    double minX = 0;
    double maxX = 0;
};

}  // namespace vo
