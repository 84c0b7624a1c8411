#pragma once
#include <memory>

#include "rt/core/Geometry.h"
#include "ui/base/DropContainer.h"

namespace ui::aiqinhai {

// The music stage: three stands with their instruments and the resident
// person 9 in its `container`, which is searched first for nested targets.
// Persons and items dropped on the stage stand on its two floor levels (the
// right wing higher up).
class MusicCenter : public ui::base::DropContainer {
public:
    static constexpr int RESIDENT = 9;
    static rt::Point residentAt() { return {-94, 180}; }

    MusicCenter();
    rt::Rect getPlaceArea() override { return {-838, 212, 1678, 200}; }

    std::shared_ptr<rt::MovieClip> container;

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::aiqinhai
