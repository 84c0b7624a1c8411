#pragma once
#include <cstdint>
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::nanji {

// A stick hand for the snowman. "ui.nanji.SnowmanHand1" is the right hand,
// "ui.nanji.SnowmanHand2" the left; they differ in their art and type.
class SnowmanHand : public ui::base::InteractiveObj {
public:
    SnowmanHand(const std::string& dottedName, int32_t handType);
};

}  // namespace ui::nanji
