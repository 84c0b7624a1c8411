#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::nanji {

// The cabin's table: things stand on its top, at foot -60 at the back; what
// stands there takes no drops (the tea cups among them).
class MuWuTable : public ui::base::DropContainer {
public:
    static constexpr double BACK_LINE = -60;

    MuWuTable();

    std::shared_ptr<rt::Container> itemLayer;

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::nanji
