#pragma once
#include "ui/base/InteractiveObj.h"

namespace ui::yamaxun {

// The lucky cat, a toy the child can carry: a tap lets its rabbit out for a
// run (frame 2), which brings the cat back to frame 1 at its end.
class ZhaoCaiMao : public ui::base::InteractiveObj {
public:
    ZhaoCaiMao();

protected:
    void handleAsClick() override;
};

}  // namespace ui::yamaxun
