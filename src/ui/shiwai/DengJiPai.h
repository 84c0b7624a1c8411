#pragma once
#include "ui/base/InteractiveObj.h"

namespace ui::shiwai {

// A boarding pass from the check-in kiosk; reborn, it returns to the kiosk's
// stock instead of to where it was picked up.
class DengJiPai : public ui::base::InteractiveObj {
public:
    DengJiPai();
    void reborn() override;
};

}  // namespace ui::shiwai
