#pragma once
#include "ui/base/InteractiveObj.h"

namespace ui::shiwai {

// The scissors: dangerous at the security belt; no table places it.
class JianDao : public ui::base::InteractiveObj {
public:
    JianDao();
};

}  // namespace ui::shiwai
