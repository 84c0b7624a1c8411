#pragma once
#include "ui/base/DropContainer.h"

namespace ui::nanji {

// The cabin's umbrella stand: an umbrella dropped across its rim (y -71)
// stands in it, its foot on the stand's bottom.
class UmbrellaContainer : public ui::base::DropContainer {
public:
    static constexpr double RIM = -71;

    UmbrellaContainer();

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::nanji
