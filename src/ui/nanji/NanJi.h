#pragma once
#include "ui/Store.h"
#include "vo/WorldTable.h"

namespace events {
class ExEvent;
}

namespace ui::nanji {

// Antarctica: a world floor (its width is in the world table). Its gift boxes hand their
// surprises to it.
class NanJi : public ui::Store {
public:
    static constexpr double VIEW_WIDTH = vo::WorldTable::width("NanJi");
    static constexpr const char* NANJI_GIFT = "NanJiGift";
    static constexpr double BUBBLE_RISE = 50;
    static constexpr double DROP_HEIGHT = 150;

    NanJi();

    // "NanJiGift" {view, sview}: the surprise appears where the box stands,
    // with a smoke puff; a balloon rises and floats off, anything else drops
    // onto the box's spot.
    void handleNanJiGift(events::ExEvent& e);

    // The roasting sticks drawn in the world's art (children of these names),
    // made scene items of the floor once the rows are built.
    static constexpr const char* STICKS[] = {"stick1", "stick2"};

protected:
    void initData() override;
    void initUI() override;
};

}  // namespace ui::nanji
