#pragma once
#include <memory>

#include "MouseClick.h"
#include "ui/base/RubbishBin.h"

namespace ui::aiqinhai {

// The island's cat bin: swallows what may be destroyed (never persons,
// clothes, coins, gift boxes ...), shrinks it into its mouth and sends it
// back to where it was first picked up. A tap plays the cat once.
class LaJiTong : public ui::base::RubbishBin {
public:
    static constexpr int CAT_SOUND_FRAME = 8;

    LaJiTong();
    rt::Rect getPlaceArea() override { return {-82, -102, 165, 204}; }
    using ui::base::RubbishBin::canAcceptItem;

private:
    void onTap(const rt::Point& stagePt);

    std::shared_ptr<MouseClick> click_;
};

}  // namespace ui::aiqinhai
