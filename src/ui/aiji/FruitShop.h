#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::aiji {

// The market's fruit stall, kept by doll 2: mangoes and a juice cup lie on
// it, and the juicer in its art pours every fruit put into it into a new cup
// that lands at a random spot on the stall.
class FruitShop : public ui::base::DropContainer {
public:
    static constexpr int RESIDENT = 2;
    static constexpr double KEEPER_X = 82, KEEPER_Y = 144;

    FruitShop();
    // Behind the art: the keeper and persons standing at the stall.
    std::shared_ptr<rt::Sprite> personLayer;
    // On top: the goods and whatever is put on the stall.
    std::shared_ptr<rt::Sprite> container;

    rt::Rect getPlaceArea() override { return {-383, 158, 766, 180}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

private:
    void takeResident();
    void onJuiceReady(rt::Event& e);
};

}  // namespace ui::aiji
