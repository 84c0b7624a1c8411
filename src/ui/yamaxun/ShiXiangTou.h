#pragma once
#include "ui/base/Click2Play.h"

namespace ui::yamaxun {

// The stone elephant head: a tap on frame 1 trumpets, makes the hammock's
// monkey play and shows frame 2, whose clip brings it back to frame 1.
class ShiXiangTou : public ui::base::Click2Play {
public:
    ShiXiangTou();
    rt::Rect getPlaceArea() override { return {-120, -75, 242, 152}; }

protected:
    void handleClick() override;
};

}  // namespace ui::yamaxun
