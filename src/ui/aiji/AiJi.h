#pragma once
#include "ui/Store.h"
#include "vo/WorldTable.h"

namespace ui::aiji {

// Egypt: a world floor (its width is in the world table), furnished from its placement
// table. Make it through the class registry or BaseFloor::make.
class AiJi : public ui::Store {
public:
    static constexpr double VIEW_WIDTH = vo::WorldTable::width("AiJi");
    static constexpr double LEFT_X = 240;  // dropped items stay right of this + 400

    AiJi();

protected:
    void initData() override;
};

}  // namespace ui::aiji
