#pragma once
#include "ui/base/InteractiveObj.h"

namespace ui::nanji {

// An old boot out of the fishing hole; sent back, its catch number goes back into the pool.
class Boot : public ui::base::InteractiveObj {
public:
    Boot();
    void reborn() override;
};

}  // namespace ui::nanji
