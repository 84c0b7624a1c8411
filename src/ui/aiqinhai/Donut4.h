#pragma once
#include "ui/base/NormalSceneItem.h"

namespace ui::aiqinhai {

// A donut lying on the hall floor; it belongs to the island's package.
class Donut4 : public ui::base::NormalSceneItem {
public:
    Donut4();
};

}  // namespace ui::aiqinhai
