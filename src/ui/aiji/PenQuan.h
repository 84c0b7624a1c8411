#pragma once
#include "ui/base/NormalSceneItem.h"

namespace ui::aiji {

// The temple fountain (PenQuan, 喷泉): off at rest on frame 1, on at rest on
// frame 52; switching on runs frames 2 to 51, switching off from 53 to the
// last and round to frame 1.
class PenQuan : public ui::base::NormalSceneItem {
public:
    static constexpr int FRAME_OFF = 1;
    static constexpr int FRAME_ON = 52;

    PenQuan();
    static PenQuan* instance();

    rt::Rect getPlaceArea() override { return {-472, -363, 816, 270}; }
    bool canPlayAni() const;
    void doUnlock();
};

}  // namespace ui::aiji
