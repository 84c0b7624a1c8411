#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ui/base/InteractiveContainer.h"

namespace ui::yamaxun {

// A basket the child carries about with what lies in it. The forest's
// FruitBasket starts with three sausages and stacks what it takes;
// FruitBasket2 starts empty and keeps the order things came in.
class FruitBasket : public ui::base::InteractiveContainer {
public:
    struct Zone {
        double left, right;  // the item's rectangle strictly inside
        double line;         // and spanning this line: bottom below, top above
        double topLine;      // FruitBasket's rectangle reaches above this
        bool sorts;
        std::optional<rt::Rect> placeArea;
    };

    FruitBasket();
    FruitBasket(const std::string& dottedName, const Zone& zone);

    static Zone fruitBasket() { return {-103, 97, -22, -45, true, rt::Rect{-103, -39, 206, 128}}; }
    static Zone fruitBasket2() { return {-85, 90, -19, -19, false, std::nullopt}; }

    std::shared_ptr<rt::Sprite> container;

    rt::Rect getPlaceArea() override;
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

private:
    Zone zone_;
};

}  // namespace ui::yamaxun
