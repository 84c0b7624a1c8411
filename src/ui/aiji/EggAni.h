#pragma once
#include "ui/base/DropContainer.h"

namespace ui::aiji {

// The reveal of the throne: hidden on frame 1 until the great sceptre's
// first press cycle, then played once to its last frame. Drops reach the
// throne inside it ("objContainer"); it takes none itself.
class EggAni : public ui::base::DropContainer {
public:
    EggAni();
    static EggAni* instance();

    rt::Rect getPlaceArea() override { return {-488, 350, 966, 216}; }
    void doUnlock();
    bool isComplete() const { return currentFrame() == totalFrames(); }

private:
    bool unlocked_ = false;
};

}  // namespace ui::aiji
