#pragma once
#include <cstdint>
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::nanji {

// A loose item of the cabin with its type, press sound and foot line: the
// cushions, the black cat, the photo, the tape measure, the umbrella and the
// explorer's ball are this class made with their names and settings.
class LooseItem : public ui::base::InteractiveObj {
public:
    LooseItem(const std::string& dottedName, int32_t itemType, const std::string& pressSound = "FX_CLICK",
              double footOffset = 0);
};

}  // namespace ui::nanji
