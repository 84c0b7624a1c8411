#pragma once
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::nanji {

// The snowman's scarf, a plain draggable item.
class SnowmanWeiJin : public ui::base::InteractiveObj {
public:
    SnowmanWeiJin();
};

}  // namespace ui::nanji
