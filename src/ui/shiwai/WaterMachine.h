#pragma once
#include <memory>

#include "rt/core/Geometry.h"
#include "rt/timeline/MovieClip.h"
#include "ui/base/DropContainer.h"
#include "ui/base/IStaticObj.h"

namespace ui::base {
class InteractiveObj;
}

namespace ui::shiwai {

// The hall's water machine: a press on its cup stack pulls out a new empty
// cup and drags it; a water or tea cup dropped into the spout bay is set
// under the spout and, when empty, filled with water.
class WaterMachine : public ui::base::DropContainer, public ui::base::IStaticObj {
public:
    // The cup stack, in the machine's coordinates.
    static constexpr rt::Rect CUP_STACK{59, 63, 71, 158};
    // How far a cup standing in the bay is pushed aside by a new one.
    static constexpr double PUSH_ASIDE = 50;

    WaterMachine();

    std::shared_ptr<rt::MovieClip> ani;
    // The cup drawn at the spout.
    std::shared_ptr<ui::base::InteractiveObj> cup;
    // The spout bay: holds the cup standing under the spout.
    std::shared_ptr<rt::Sprite> container;
    // Where a cup and a tea cup settle under the spout: the art's markers "cupSpot" and "teaCupSpot".
    rt::Point cupSpot, teaCupSpot;

    rt::Rect getPlaceArea() override { return {-150, -280, 300, 559}; }
    void handleDrop(const vo::TouchedPointItem& item) override;

    // Whether a cup shows no drink; cups of other kinds count as full.
    static bool isEmptyCup(const ui::base::InteractiveObj* cup);
    // Water into a cup of a kind that holds water.
    static void fillWithWater(ui::base::InteractiveObj* cup);

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void onDown(rt::Event& e);
    void onCupArrived(ui::base::InteractiveObj* arrived);

    // The cup that came into the bay last; pushed aside by the next one.
    rt::Weak<ui::base::InteractiveObj> current_;
};

}  // namespace ui::shiwai
