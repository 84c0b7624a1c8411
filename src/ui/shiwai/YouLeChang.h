#pragma once
#include "ui/base/BaseFloor.h"
#include "vo/WorldTable.h"

namespace ui::shiwai {

// The hall: the game's main floor, furnished from the hall's placement table.
// Everything else it does is the base floor's. Make it through the class
// registry or BaseFloor::make<YouLeChang>().
class YouLeChang : public ui::base::BaseFloor {
public:
    static constexpr double VIEW_WIDTH = vo::WorldTable::HALL_WIDTH;  // the art's width
    static constexpr double VIEW_HEIGHT = 1090;

    YouLeChang();

    // The base's set-up, then the hall's scroll rectangle.
    void onConstructed() override;

protected:
    void initData() override;

private:
    bool sized_ = false;
};

}  // namespace ui::shiwai
