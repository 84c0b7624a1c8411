#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::aiji {

// The temple floor (DiBan, 地板): persons and items dropped on it stay on its
// flags, inside its bounds; it holds the great sceptre and Egypt's temple
// resident (doll 8). Once the throne is revealed it leaves the throne's space
// to the throne.
class DiBan : public ui::base::DropContainer {
public:
    static constexpr int RESIDENT = 8;

    DiBan();
    std::shared_ptr<rt::Sprite> container;

    rt::Rect getPlaceArea() override { return {-626, -165, 1564, 200}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

private:
    void takeResident();
};

}  // namespace ui::aiji
