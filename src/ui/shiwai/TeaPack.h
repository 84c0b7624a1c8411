#pragma once
#include "ui/base/InteractiveObj.h"

namespace ui::shiwai {

// A tea bag: an ordinary item that tea cups take in.
class TeaPack : public ui::base::InteractiveObj {
public:
    TeaPack();
};

}  // namespace ui::shiwai
