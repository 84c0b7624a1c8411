#pragma once
#include "ui/base/InteractiveObj.h"

namespace ui::shiwai {

// A banknote from the cash machine. It never goes back to where it was picked
// up: reborn, it returns to the machine's stock.
class Money : public ui::base::InteractiveObj {
public:
    Money();
    void reborn() override;
};

}  // namespace ui::shiwai
