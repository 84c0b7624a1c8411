#pragma once
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::aiji {

// A gem out of a jar ("ui.aiji.Diamond1" to "ui.aiji.Diamond6"), differing
// only in its picture; no behaviour of its own.
class Diamond : public ui::base::InteractiveObj {
public:
    Diamond(const std::string& dottedName, int number);
};

}  // namespace ui::aiji
