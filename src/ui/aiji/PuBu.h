#pragma once
#include "ui/base/NormalSceneItem.h"

namespace ui::aiji {

// The temple waterfall (PuBu, 瀑布): dry (1), opening (2), flowing (3),
// closing (4). Frames 2 and 4 hold the opening and closing clips, whose
// "AJPuBuShow" and "AJPuBuHide" end their step here.
class PuBu : public ui::base::NormalSceneItem {
public:
    static constexpr int FRAME_DRY = 1;
    static constexpr int FRAME_OPENING = 2;
    static constexpr int FRAME_FLOWING = 3;
    static constexpr int FRAME_CLOSING = 4;

    PuBu();
    static PuBu* instance();

    rt::Rect getPlaceArea() override { return {-438, 771, 886, 91}; }
    bool canPlayAni() const { return currentFrame() == FRAME_DRY || currentFrame() == FRAME_FLOWING; }
    void doUnlock();

private:
    void onShown(rt::Event& e);
    void onHidden(rt::Event& e);
};

}  // namespace ui::aiji
