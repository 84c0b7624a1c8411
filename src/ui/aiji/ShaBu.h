#pragma once
#include "ui/base/InteractiveObj.h"

namespace ui::aiji {

// Folded cloth goods on the market's counter (ShaBu, 纱布): a child may carry
// them about; they do nothing else.
class ShaBu : public ui::base::InteractiveObj {
public:
    ShaBu();
};

}  // namespace ui::aiji
