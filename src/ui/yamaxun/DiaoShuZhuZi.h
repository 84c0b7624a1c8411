#pragma once
#include <memory>

#include "MouseClick.h"
#include "ui/base/NormalSceneItem.h"
#include "vo/ItemMoveData.h"

namespace ui::yamaxun {

// A carved pillar with a coin slot. It takes the first coin dragged within
// SLOT_RADIUS of its slot, lights up, and when both pillars hold a coin the
// statue unlocks. A tap switches its flames on or off.
class DiaoShuZhuZi : public ui::base::NormalSceneItem {
public:
    static constexpr double SLOT_RADIUS = 50;
    static rt::Point slotPoint() { return {-9, 25}; }
    static constexpr int PILLARS = 2;

    DiaoShuZhuZi();
    ~DiaoShuZhuZi() override;

    // Pillars holding a coin, for the whole run.
    static int count;

    rt::Rect getPlaceArea() override { return {-107, 86, 187, 211}; }
    bool isFilled() const { return filled_; }

private:
    void onCoinMove(vo::ItemMoveData& data);
    void onTap(const rt::Point& stagePt);
    void fill();

    bool filled_ = false;
    std::unique_ptr<MouseClick> click_;
};

}  // namespace ui::yamaxun
