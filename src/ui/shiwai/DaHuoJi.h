#pragma once
#include "ui/base/InteractiveObj.h"

namespace ui::shiwai {

// The lighter: dangerous at the security belt; no table places it.
class DaHuoJi : public ui::base::InteractiveObj {
public:
    DaHuoJi();
};

}  // namespace ui::shiwai
