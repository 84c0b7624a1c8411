#pragma once
#include <memory>
#include <vector>

#include "rt/timeline/MovieClip.h"
#include "ui/base/NormalSceneItem.h"

class MouseClick;

namespace ui::nanji {

// The ice sculpture: one of three sculptures (frames 2 to 4), dealt from a
// bag that is refilled in a new order once all three were shown. A tap
// breaks it; the next time it comes on screen broken, the next one stands.
class BingDiao : public ui::base::NormalSceneItem {
public:
    static constexpr int FIRST_SCULPTURE = 2;
    static constexpr int LAST_SCULPTURE = 4;

    BingDiao();
    ~BingDiao() override;

    rt::Rect getPlaceArea() override { return {-92, -351, 184, 300}; }

    std::vector<int> bag;
    bool inited = false;
    bool destroyed = false;

    // The sculpture clip of the frame shown (its topmost child).
    rt::MovieClip* sculpture();

private:
    void onAdded();
    void onTap(const rt::Point& pt);

    std::shared_ptr<MouseClick> click_;
};

}  // namespace ui::nanji
