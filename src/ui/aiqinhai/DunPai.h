#pragma once
#include "ui/base/InteractiveObj.h"

namespace ui::aiqinhai {

// A round shield from the island's treasure chest, to carry or hold.
class DunPai : public ui::base::InteractiveObj {
public:
    DunPai();
};

}  // namespace ui::aiqinhai
