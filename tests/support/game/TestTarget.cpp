/*
 * Draws a tray that accepts items by overlap and stands them on its top edge. canAcceptItem only
 * measures, while handleDrop moves the item into the tray's own layer and counts it in drops.
 */
#include "TestTarget.h"

#include <algorithm>

#include "log.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "vo/TouchedPointItem.h"

namespace testbed {

TestTarget::TestTarget(uint32_t colour, double width, double height) : trayWidth(width), trayHeight(height) {
    setClassName("testbed.TestTarget");
    auto& g = graphics();
    g.beginFill(colour);
    g.drawRoundRect(-width / 2, -height, width, height, 24);
    g.endFill();
    g.beginFill(0x000000, 0.15);
    g.drawRect(-width / 2, -height, width, 12);
    g.endFill();
    layer = std::make_shared<rt::Sprite>();
    layer->setName("layer");
    addChild(layer);
    childContainers.emplace_back(layer.get());
}

bool TestTarget::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<ui::base::InteractiveObj*>(item.view.get());
    if (!obj) return false;
    // Measured in the tray's own coordinates, where the tray reaches from -trayWidth / 2 to
    // trayWidth / 2 and from -trayHeight up to 0.
    rt::Rect r = obj->getValidRect(this);
    return r.intersects({-trayWidth / 2, -trayHeight, trayWidth, trayHeight});
}

void TestTarget::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<ui::base::InteractiveObj>(item.view.lock());
    if (!obj) return;
    ++drops;
    // Into the tray's layer where it shows now, then set down on the surface.
    rt::Point p = getLocalPt(obj.get());
    layer->addChild(obj);
    obj->setPosition(p.x, p.y);
    rt::Rect r = obj->getValidRect(this);
    double half = r.width / 2;
    // On a tray 320 wide an item 80 wide is kept between -120 and 120. The max covers an item
    // wider than the tray, where the upper bound would fall below the lower one and std::clamp
    // would be undefined.
    double x = std::clamp(p.x, -trayWidth / 2 + half, std::max(-trayWidth / 2 + half, trayWidth / 2 - half));
    // p.y - r.bottom() is the way from the item's bottom edge to its origin. If that is 0 and
    // bottomOffset is 10, a tray 160 high gives y -150.
    double y = -trayHeight + (p.y - r.bottom()) + obj->bottomOffset;
    obj->stopMove();
    obj->moveTo(x, y);
    ui::base::SortChildren::sort(layer.get(), obj.get(), rt::Point{x - p.x, y - p.y});
    log(this, name(), "took", obj->name());
}

}  // namespace testbed
