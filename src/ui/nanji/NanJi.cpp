/*
 * Runs the Antarctic floor on top of Store: it supplies the item rows and width, adopts the sticks
 * from the world's art, and turns gift events into surprises. A surprise takes over its box's
 * parent and coordinates, so it appears in the right place wherever the box stands.
 */
#include "ui/nanji/NanJi.h"

#include "events/ExEvent.h"
#include "log.h"
#include "ui/base/InteractiveObj.h"
#include "vo/Constant.h"
#include "vo/NanJiGiftData.h"
#include "vo/NanJiItems.h"
#include "vo/StagePointData.h"

namespace ui::nanji {

NanJi::NanJi() : ui::Store("ui.nanji.NanJi") {
    addEventListener(NANJI_GIFT, this, &NanJi::handleNanJiGift);
}

void NanJi::initData() {
    ui::Store::initData();
    // Assigned after the base call, so these values stand whatever that call sets.
    itemsData = vo::NanJiItems::ITEMS;
    viewWidth = VIEW_WIDTH;
}

void NanJi::initUI() {
    ui::Store::initUI();
    for (const char* name : STICKS) {
        auto stick = getChildByName(name);
        if (!stick || !itemsLayer) continue;
        // The position is read before the stick changes parent, then used unchanged as its place
        // in itemsLayer.
        const rt::Point at{stick->x(), stick->y()};
        itemsLayer->addChild(stick);
        putItem(stick.get(), at);
    }
    update();
}

void NanJi::handleNanJiGift(events::ExEvent& e) {
    const auto* data = e.data<vo::NanJiGiftData>();
    // The box must still have a parent, since that is where the surprise is added.
    if (!data || !data->view || !data->sview || !data->sview->parent()) {
        log(this, "NanJiGift without a surprise or its box; ignored");
        return;
    }
    auto view = data->view;
    auto* box = data->sview.get();
    auto* container = box->parent();
    const rt::Point at{box->x(), box->y()};
    view->setPosition(at.x, at.y);
    container->addChild(view);
    // Only a box standing on the floor itself makes its surprise a scene item.
    if (container == itemsLayer.get()) putItem(view.get(), at);
    dispatchEvent(events::ExEvent("ShowSmoke", vo::StagePointData{container->localToGlobal(at)}, true));

    auto* item = dynamic_cast<ui::base::InteractiveObj*>(view.get());
    if (!item) return;
    if (item->type == vo::Constant::TYPE_BUBBLE) {
        item->moveByAndRelease({0, -BUBBLE_RISE});
    } else {
        // Lifting first and then moving down by the same amount ends on the box's spot: with the
        // box at y 400, the fall starts at 250.
        item->setY(at.y - DROP_HEIGHT);
        item->moveBy(0, DROP_HEIGHT);
    }
}

}  // namespace ui::nanji
