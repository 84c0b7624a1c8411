#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::aiji {

// The throne (BaoZuo, 宝座) revealed in the temple: persons stand on it, items
// rest on its seat; it holds the two hand sceptres. Its sparkle goes at the
// first drop.
class BaoZuo : public ui::base::DropContainer {
public:
    static constexpr double PERSON_Y = 272;
    static constexpr double ITEM_BOTTOM = 207;

    BaoZuo();
    std::shared_ptr<rt::Sprite> container;

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::aiji
