#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::shiwai {

// The hall's service desk. Doll 1 of the panel works behind it; dolls dropped
// there stand behind the desk (between its back and its front art) and are
// offered drops before the desk. Items stand on the counter.
class ServiceCenter : public ui::base::DropContainer {
public:
    static constexpr int RESIDENT = 1;
    static rt::Point residentPoint() { return {33, 72}; }
    static constexpr double PERSON_Y = 71.6;
    static constexpr double PERSON_MIN_X = -64;
    static constexpr double PERSON_MAX_X = 130;

    ServiceCenter();

    // Behind the desk; the desk's nested-target container.
    std::shared_ptr<rt::Sprite> personContainer;
    // On the counter.
    std::shared_ptr<rt::Sprite> objContainer;
    // The counter's lamp (its light hole is the hall's "lamp6").
    rt::Weak<rt::DisplayObject> lamp6;

    rt::Rect getPlaceArea() override { return {-327, -689, 705, 968}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

private:
    void takeResident();
};

}  // namespace ui::shiwai
