#pragma once
#include <cstdint>

#include "rt/core/Geometry.h"
#include "ui/base/FoodItem.h"

namespace ui::shiwai {

// A coconut: closed (frame 1) until a short press that became a drag ends
// close to where it started; only an opened one (frame 2) can be eaten, and
// an eaten one is gone for good.
class YeZi : public ui::base::FoodItem {
public:
    static constexpr uint32_t OPEN_MS = 200;
    static constexpr double OPEN_DISTANCE = 30;  // stage pixels

    YeZi();

    uint32_t pressStamp = 0;
    rt::Point pressPt;
    rt::Weak<rt::MovieClip> curAni;

    bool canEat() override { return currentFrame() == 2; }
    void doAction(const vo::ItemAction& action) override;
    void reborn() override;

private:
    void open();
};

}  // namespace ui::shiwai
