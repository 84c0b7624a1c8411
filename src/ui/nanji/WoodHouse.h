#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::nanji {

class PanZi;
class GBox;

// The wooden cabin at the left end, shown open. Whatever is dropped in it
// settles onto the floor line of its band (persons by their x, items by their
// rectangle), hats hang on the two stands; the furniture in `container` is
// offered drops first. A press on `clickView` drops a puff of snow.
class WoodHouse : public ui::base::DropContainer {
public:
    static constexpr double RIGHT_END = 888;
    static constexpr double FRONT_LINE = 495;
    static constexpr double STAND_TOP = 447;
    static constexpr double STAND_REACH = 40;
    static constexpr double STAND_RIGHT = 780;
    static constexpr double STAND_LEFT = -777;
    static constexpr rt::Point OUTFIT12_AT{172, 387};
    static constexpr rt::Point OUTFIT13_AT{284, 365};

    WoodHouse();

    std::shared_ptr<rt::Container> container;
    std::shared_ptr<rt::DisplayObject> clickView;

    rt::Rect getPlaceArea() override { return {-820, 96, 1800, 526}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    // The lowest line for a person standing at x, and for an item's rectangle.
    static double personLine(double x);
    static double itemLine(const rt::Rect& r);
    // The correction that settles an item of the given type and rectangle.
    static rt::Point settle(bool person, bool hat, const rt::Point& pos, const rt::Rect& r, double bottomOffset);

private:
    void onAdded();
    void setUp();
    void onClickViewDown(rt::Event& e);

    int shown_ = 0;
};

}  // namespace ui::nanji
