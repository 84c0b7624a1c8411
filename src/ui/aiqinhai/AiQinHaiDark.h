#pragma once
#include "ui/base/DarkLayer.h"

namespace ui::aiqinhai {

// The Aegean island's night layer; its holes lamp1, lamp4 and lamp5 belong to the lamps of
// those names.
class AiQinHaiDark : public ui::base::DarkLayer {
public:
    AiQinHaiDark();
};

}  // namespace ui::aiqinhai
