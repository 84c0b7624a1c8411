#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::aiqinhai {

// The open donut box: what is dropped in stands between its two shelf lines.
class DonutsBox : public ui::base::DropContainer {
public:
    static constexpr double TOP_FOOT = 42;
    static constexpr double BOTTOM_FOOT = 101;

    DonutsBox();
    std::shared_ptr<rt::Container> container;

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::aiqinhai
