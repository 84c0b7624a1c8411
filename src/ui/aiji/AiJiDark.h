#pragma once
#include "ui/base/DarkLayer.h"

namespace ui::aiji {

// Egypt's night layer; its holes lamp1 and lamp2 belong to the lamps of
// those names.
class AiJiDark : public ui::base::DarkLayer {
public:
    AiJiDark();
};

}  // namespace ui::aiji
