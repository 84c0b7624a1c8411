#pragma once
#include "ui/base/DarkLayer.h"

namespace ui::nanji {

// Antarctica's night layer; its holes lamp1 and lamp2 belong to the lamps of
// those names.
class NanJiDark : public ui::base::DarkLayer {
public:
    NanJiDark();
};

}  // namespace ui::nanji
