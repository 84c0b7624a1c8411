#pragma once
#include <memory>
#include <string>

#include "ui/base/DropContainer.h"

namespace ui::shiwai {

// What the hall's two stairs share: what stands on them goes into their
// container and comes to rest at the level their geometry gives, a doll by
// its origin, an item by its bottom. Each flight says where it takes dolls
// and items and at which level.
class Stairs : public ui::base::DropContainer {
public:
    // What stands on the stairs; not searched for nested targets.
    std::shared_ptr<rt::Sprite> container;

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

protected:
    explicit Stairs(const std::string& dottedName);

    // p: a doll's origin; r: an item's unscaled area; both in the stairs' coordinates.
    virtual bool takesPerson(rt::Point p) const = 0;
    virtual bool takesItem(const rt::Rect& r) const = 0;
    virtual double personLevel(rt::Point p) const = 0;
    virtual double itemLevel(const rt::Rect& r) const = 0;
};

}  // namespace ui::shiwai
