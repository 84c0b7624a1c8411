#pragma once
#include <memory>
#include <string>

#include "ui/base/DropContainer.h"
#include "ui/nanji/Roaster.h"

namespace ui::nanji {

// A roasting rack by the campfire: it holds one fish or roasted sweet in
// `container`; a new one pushes the old one off. "ui.nanji.KaoYu1" and
// "KaoYu2" are this class made with their names, spots and place areas.
class KaoYu : public ui::base::DropContainer {
public:
    KaoYu(const std::string& dottedName, const RoastSpot& spot, const rt::Rect& placeArea);

    std::shared_ptr<rt::Container> container;

    rt::Rect getPlaceArea() override { return placeArea_; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

private:
    RoastSpot spot_;
    rt::Rect placeArea_;
};

}  // namespace ui::nanji
