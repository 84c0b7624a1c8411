#pragma once
#include "ui/base/DarkLayer.h"

namespace ui::yamaxun {

// The Amazon forest's night layer; its holes lamp1 to lamp4 belong to the lamps of
// those names.
class AmazonDark : public ui::base::DarkLayer {
public:
    AmazonDark();
};

}  // namespace ui::yamaxun
