/*
 * Sorts drops between two layers, the house floor behind the art and the ladder in front of it. A
 * doll's height picks the layer, while items go to the floor. Each object is first placed where it
 * was let go, then moved by a computed shift, and the same shift is handed to the sorting.
 */
#include "ui/yamaxun/TreeHouseWithLadder.h"

#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::yamaxun {

using ui::base::InteractiveObj;

TreeHouseWithLadder::TreeHouseWithLadder() : DropContainer("ui.yamaxun.TreeHouseWithLadder") {
    setClassName("ui.yamaxun.TreeHouseWithLadder");
    bottomLayer = std::make_shared<rt::Sprite>();
    bottomLayer->setName("bottomLayer");
    addChildAt(bottomLayer, 0);
    frontLayer = std::make_shared<rt::Sprite>();
    frontLayer->setName("frontLayer");
    addChild(frontLayer);
    if (auto coin = getChildByName("coinView")) ui::shiwai::moveKeepingPlace(coin, bottomLayer.get());
}

double TreeHouseWithLadder::rungFor(double y) {
    // The limits lie between the rungs, so a doll may go up or down: 269 gives 257, 300 gives 394
    // and 500 gives 533.
    if (y < 270) return RUNG_TOP;
    if (y < 408) return RUNG_MIDDLE;
    return RUNG_BOTTOM;
}

bool TreeHouseWithLadder::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == vo::Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        // Above the ladder line the whole width of the house counts; below it only the narrow
        // strip of the ladder does.
        if (p.y < LADDER_TOP) return p.x > -276 && p.x < 286;
        return p.x > -84 && p.x < 60 && p.y < 570;
    }
    rt::Rect r = obj->getValidRect(this);
    double cx = r.x + r.width / 2;
    return cx > -260 && cx < 270 && r.bottom() < 160;
}

void TreeHouseWithLadder::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    rt::Point p = getLocalPt(obj.get());
    double dx = 0, dy = 0;
    rt::Sprite* layer = bottomLayer.get();
    if (obj->type == vo::Constant::TYPE_PERSON && p.y >= LADDER_TOP) {
        layer = frontLayer.get();
        // Pulls the doll in to x from -48 to 30: one let go at -70 moves right by 22, one at 50
        // moves left by 20.
        if (p.x < -48) dx = -48 - p.x;
        if (p.x > 30) dx = 30 - p.x;
        dy = rungFor(p.y) - p.y;
    } else if (obj->type == vo::Constant::TYPE_PERSON) {
        // A doll's y is held between 127 and 157, so 100 moves down 27 and 170 moves up 13.
        if (p.y < FLOOR_TOP) dy = FLOOR_TOP - p.y;
        if (p.y > FLOOR_BOTTOM) dy = FLOOR_BOTTOM - p.y;
    }
    layer->addChild(obj);
    obj->setPosition(p.x, p.y);
    if (obj->type != vo::Constant::TYPE_PERSON) {
        // Can be measured only now that the item is in the layer. An item is just lowered to the
        // floor's upper line; a foot already below it stays.
        double foot = obj->getValidRect(layer).bottom() + obj->bottomOffset;
        if (foot < FLOOR_TOP) dy = FLOOR_TOP - foot;
    }
    if (dx != 0 || dy != 0) obj->moveBy(dx, dy);
    ui::base::SortChildren::sort(layer, obj.get(), rt::Point{dx, dy});
}

}  // namespace ui::yamaxun
