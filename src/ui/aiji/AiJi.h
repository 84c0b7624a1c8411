#pragma once
#include <cstdint>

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

    // At every entry after the first: the jars broken on an earlier visit
    // stand whole again.
    void reInit();

protected:
    void initData() override;
    void initUI() override;

private:
    uint64_t firstEntryEpoch_ = 0;
};

}  // namespace ui::aiji
