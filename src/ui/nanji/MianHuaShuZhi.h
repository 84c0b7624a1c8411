#pragma once
#include <memory>
#include <string>

#include "ui/base/InteractiveContainer.h"
#include "ui/nanji/Roaster.h"

namespace ui::nanji {

// A roasting stick the child carries about, with one fish or roasted sweet on
// its tip (`container`). "ui.nanji.MianHuaShuZhi1" and "2" are this class
// made with their names.
class MianHuaShuZhi : public ui::base::InteractiveContainer {
public:
    static constexpr RoastSpot SPOT{5, -97, 93, {0, 0}, {5, -13.75}};

    explicit MianHuaShuZhi(const std::string& dottedName);

    std::shared_ptr<rt::Container> container;

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::nanji
