#pragma once
#include "ui/base/NormalSceneItem.h"

namespace ui::yamaxun {

// The jumping fish: each show is one jump of a fish drawn at random.
class FishAni : public ui::base::NormalSceneItem {
public:
    static constexpr int KINDS = 3;
    static constexpr int SPLASH_FRAME = 16;

    FishAni();
    static FishAni* getInstance();

    rt::Rect getPlaceArea() override { return {-233, -96, 292, 228}; }
    void show();
    // The kind of the last jump (1 to 3), 0 before any.
    int kind() const { return kind_; }

private:
    int kind_ = 0;
};

}  // namespace ui::yamaxun
