#pragma once
#include "ui/base/DropContainer.h"

namespace ui::nanji {

// The ice floe on the shore: persons stand on its top between y 137 and 167,
// its resident (person 7) at its foot; all are its own children, and those
// are offered drops before the floe.
class NanJiIceBlock : public ui::base::DropContainer {
public:
    static constexpr int RESIDENT = 7;
    static constexpr rt::Point RESIDENT_AT{-51, 484};
    static constexpr double TOP_LINE = 137;
    static constexpr double LOW_LINE = 167;

    NanJiIceBlock();

    rt::Rect getPlaceArea() override { return {-299, 99, 662, 176}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::nanji
