/*
 * Runs the stall with two layers: persons go behind the art into personLayer, goods go on top into
 * container. A drop is checked in canAcceptItem and then sent by handleDrop to the layer for its
 * type. Juice takes another way in: a JUICE_READY event makes a new cup, which joins the goods in
 * container and is sorted like them.
 */
#include "ui/aiji/FruitShop.h"

#include <algorithm>

#include "events/ExEvent.h"
#include "log.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/time/Random.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/Person.h"
#include "ui/base/Resident.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "ui/supermarket/Cup.h"
#include "ui/supermarket/JuiceMachine.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiji {

using ui::base::InteractiveObj;
using vo::Constant;

FruitShop::FruitShop() : DropContainer("ui.aiji.FruitShop") {
    setClassName("ui.aiji.FruitShop");
    disacceptableList = {Constant::TYPE_CART};
    personLayer = std::make_shared<rt::Sprite>();
    personLayer->setName("personLayer");
    // Index 0 puts the layer beneath the stall's art, so the counter covers the lower part of
    // whoever stands there.
    addChildAt(personLayer, 0);
    childContainers.emplace_back(personLayer.get());
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    addChild(container);
    for (const char* name : {"mango1", "mango2", "mango3", "cup1"})
        if (auto goods = getChildByName(name)) ui::shiwai::moveKeepingPlace(goods, container.get());
    listen(
        ui::supermarket::JuiceMachine::JUICE_READY, [this](rt::Event& e) { onJuiceReady(e); }, this);
    takeResident();
}

void FruitShop::takeResident() {
    auto person = ui::base::takeResident(RESIDENT);
    if (!person) return;
    personLayer->addChild(person);
    person->setPosition(KEEPER_X, KEEPER_Y);
}

// A person needs its point within the keeper's stretch, x from -86 to 270; an item needs its full
// width within the longer stall.
bool FruitShop::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        return p.x > -86 && p.x < 270 && p.y < 200;
    }
    rt::Rect r = obj->getValidRect(this);
    return r.left() > -362 && r.right() < 330 && r.bottom() < 240;
}

void FruitShop::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    if (obj->type == Constant::TYPE_PERSON) {
        ui::shiwai::moveKeepingPlace(obj, personLayer.get());
        // Persons keep the x they were dropped at but share the keeper's height.
        obj->moveTo(obj->x(), KEEPER_Y);
        return;
    }
    ui::shiwai::moveKeepingPlace(obj, container.get());
    rt::Rect r = obj->getValidRect(container.get());
    // The stall's left end, where the juicer stands, is lower.
    const double low = r.right() < -146 ? 194 : 111;
    const double bottom = r.bottom();
    // Both values of low stay under 220, as clamp requires. An item ending at x = -150 with its
    // bottom at 150 is lowered by 44 to 194; further right the same bottom is left alone, and one
    // at 100 goes down by 11.
    const double dy = std::clamp(bottom, low, 220.0) - bottom;
    obj->moveBy(0, dy);
    ui::base::SortChildren::sort(container.get(), obj.get(), rt::Point{0, dy});
}

// An event without an int payload is ignored.
void FruitShop::onJuiceReady(rt::Event& e) {
    auto* ex = dynamic_cast<events::ExEvent*>(&e);
    const int* juice = ex ? ex->data<int>() : nullptr;
    if (!juice) return;
    auto cup = rt::ClassRegistry::createAs<ui::supermarket::Cup>("ui.supermarket.Cup");
    if (!cup) {
        log(this, "juice cup class not registered");
        return;
    }
    cup->setJuice(*juice);
    const double r1 = rt::random01(), r2 = rt::random01();
    // The cup starts at x from -129 to 271 and falls 58 to 148. With both random values at 0.5 it
    // starts at (71, -1) and comes to rest at y = 102.
    cup->setPosition(-129 + 400 * r1, -1);
    container->addChild(cup);
    const double fall = 58 + 90 * r2;
    cup->moveBy(0, fall);
    ui::base::SortChildren::sort(container.get(), cup.get(), rt::Point{0, fall});
}

}  // namespace ui::aiji
