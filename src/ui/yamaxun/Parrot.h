#pragma once
#include "ui/base/Click2Play.h"

namespace ui::yamaxun {

// The parrot (in the world's art): a tap on frame 1 squawks and shows frame
// 2, whose clip brings it back to frame 1.
class Parrot : public ui::base::Click2Play {
public:
    Parrot();

protected:
    void handleClick() override;
};

}  // namespace ui::yamaxun
