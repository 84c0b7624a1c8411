#pragma once
#include "ui/base/BrokenItem.h"

namespace ui::shangdian {

// The broken cup's pieces.
class BrokenCup : public ui::base::BrokenItem {
public:
    BrokenCup();
};

}  // namespace ui::shangdian
