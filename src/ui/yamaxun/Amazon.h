#pragma once
#include "ui/Store.h"
#include "vo/WorldTable.h"

namespace ui::yamaxun {

// The Amazon forest: a world floor (its width is in the world table), furnished from its placement
// table. Make it through the class registry or BaseFloor::make.
class Amazon : public ui::Store {
public:
    static constexpr double VIEW_WIDTH = vo::WorldTable::width("Amazon");

    Amazon();

protected:
    void initData() override;
};

}  // namespace ui::yamaxun
