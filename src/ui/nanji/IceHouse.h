#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::nanji {

// The igloo: its resident (person 5) and what the child puts in stand in
// `container` on the igloo's floor; nothing inside takes drops.
class IceHouse : public ui::base::DropContainer {
public:
    static constexpr int RESIDENT = 5;
    static constexpr rt::Point RESIDENT_AT{18, 141};
    static constexpr double FLOOR = 136;

    IceHouse();

    std::shared_ptr<rt::Container> container;

    rt::Rect getPlaceArea() override { return {-138, 85, 301, 105}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::nanji
