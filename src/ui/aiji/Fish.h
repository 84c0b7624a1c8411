#pragma once
#include <memory>

#include "MouseClick.h"
#include "ui/base/NormalSceneItem.h"

namespace ui::aiji {

// The fish in Egypt's river: it rests under the water on its last frame; a
// tap makes one of its three fish, chosen at random, jump out and splash back
// in. A tap during the jump does nothing.
class Fish : public ui::base::NormalSceneItem {
public:
    static constexpr int SPLASH_FRAME = 16;
    static constexpr int KINDS = 3;

    Fish();
    rt::Rect getPlaceArea() override { return {-327, -133, 1163, 363}; }
    bool isJumping() const { return currentFrame() != totalFrames(); }

private:
    void onTap(const rt::Point&);

    std::shared_ptr<MouseClick> click_;
};

}  // namespace ui::aiji
