#pragma once
#include <string>

#include "ui/base/DropContainer.h"

namespace ui::aiqinhai {

// A villa window where one person stands and looks out, at `hitPt` (person
// 8, the tall one, 150 lower). "ui.aiqinhai.Window1" to "Window4".
class HouseWindow : public ui::base::DropContainer {
public:
    static constexpr int TALL_SKIN = 8;
    static constexpr double TALL_DROP = 150;

    HouseWindow(const std::string& dottedName, int number);
    static rt::Point hitPtOf(int number);

    rt::Point hitPt;
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::aiqinhai
