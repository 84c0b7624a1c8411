#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::nanji {

// The cabin's tool box: what is dropped across its rim (y -4) goes inside,
// behind its front, kept within its walls and its bottom at most 75.
class Box : public ui::base::DropContainer {
public:
    static constexpr double RIM = -4;
    static constexpr double INNER_LEFT = -102;
    static constexpr double INNER_RIGHT = 90;
    static constexpr double INNER_BOTTOM = 75;

    Box();

    std::shared_ptr<rt::Container> itemLayer;

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::nanji
