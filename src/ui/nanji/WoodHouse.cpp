/*
 * Settles dropped things inside a cabin and fills it on its first showing. A drop passes
 * canAcceptItem, moves into container, and gets from settle a correction based on the floor bands
 * or the hat stands; the children are then re-sorted. Presses on clickView take a separate path
 * and add a snow puff.
 */
#include "ui/nanji/WoodHouse.h"

#include <cmath>

#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "log.h"
#include "rt/display/Container.h"
#include "rt/input/PointerEvent.h"
#include "ui/base/Cloth.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/nanji/DropSnow.h"
#include "ui/nanji/GBox.h"
#include "ui/nanji/PanZi.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/ItemAction.h"
#include "vo/TouchedPointItem.h"

namespace ui::nanji {

using ui::base::InteractiveObj;
using vo::Constant;

WoodHouse::WoodHouse() : DropContainer("ui.nanji.WoodHouse") {
    setClassName("ui.nanji.WoodHouse");
    container = getChild<rt::Container>("container");
    if (!container) {
        log(this, "art missing: container");
        container = std::make_shared<rt::Sprite>();
        container->setName("container");
        addChild(container);
    }
    childContainers.emplace_back(container.get());
    clickView = getChildByName("clickView");
    if (clickView) {
        // Transparent rather than hidden, so that it still receives presses.
        clickView->setAlpha(0);
        MouseTouch::listen(
            clickView.get(), rt::PointerEvent::MOUSE_DOWN, [this](rt::Event& e) { onClickViewDown(e); }, this);
    }
    listen(
        rt::Event::ADDED_TO_STAGE,
        [this](rt::Event& e) {
            if (e.target() == this) onAdded();
        },
        this);
}

// Gives the smallest y, the farthest back, at which a person may stand in the band holding x. The
// tests run from left to right, so their order matters.
double WoodHouse::personLine(double x) {
    if (x < -650) return 450;
    if (x < -322) return 405;
    if (x < -160) return 272;
    if (x < 187) return 348;
    if (x < 660) return 326;
    return 450;
}

// The first band goes by the left edge and the others by the right. An item from -750 to -300 gets
// 453 from the first test, though its right edge alone would give 266.
double WoodHouse::itemLine(const rt::Rect& r) {
    if (r.left() < -736) return 453;
    if (r.right() < -389) return 400;
    if (r.right() < -114) return 266;
    if (r.right() < 162) return 348;
    if (r.right() < 744) return 332;
    return 450;
}

rt::Point WoodHouse::settle(bool person, bool hat, const rt::Point& pos, const rt::Rect& r, double bottomOffset) {
    if (person) {
        const double line = personLine(pos.x);
        if (pos.y < line) return {0, line - pos.y};
        if (pos.y > FRONT_LINE) return {0, FRONT_LINE - pos.y};
        return {0, 0};
    }
    const double foot = r.bottom() + bottomOffset;
    const double centre = r.x + r.width / 2;
    if (hat && foot < STAND_TOP) {
        for (double stand : {STAND_RIGHT, STAND_LEFT}) {
            // A hat centred at 760 with its foot at -30 gets (20, 30): centred on the stand at 780
            // and lowered to 0. With its foot at 0 or below, it keeps its height. Hats out of
            // reach fall through to the floor rule.
            if (std::abs(centre - stand) < STAND_REACH) return {stand - centre, foot < 0 ? -foot : 0};
        }
    }
    const double line = itemLine(r);
    if (foot < line) return {0, line - foot};
    if (foot > FRONT_LINE) return {0, FRONT_LINE - foot};
    return {0, 0};
}

bool WoodHouse::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    // A person is judged by its own point, so its art may reach past the end; other items must
    // have their whole right side inside.
    if (obj->type == Constant::TYPE_PERSON) return getLocalPt(obj).x < RIGHT_END;
    return obj->getValidRect(this).right() < RIGHT_END;
}

void WoodHouse::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    // Must come before settle, which compares the position and rectangle with bands in container's
    // coordinates.
    ui::shiwai::moveKeepingPlace(obj, container.get());
    const rt::Point move = settle(obj->type == Constant::TYPE_PERSON, obj->type == Constant::TYPE_HAT,
                                  {obj->x(), obj->y()}, obj->getValidRect(container.get()), obj->bottomOffset);
    obj->moveBy(move.x, move.y);
    ui::base::SortChildren::sort(container.get(), obj.get(), move);
}

// Later showings skip setUp, which would otherwise add the two outfits again; they just reset the
// box.
void WoodHouse::onAdded() {
    ++shown_;
    if (shown_ == 1) {
        setUp();
        return;
    }
    if (auto box = std::dynamic_pointer_cast<GBox>(container->getChildByName("gb7"))) box->reInit();
}

void WoodHouse::setUp() {
    auto plate = std::dynamic_pointer_cast<PanZi>(container->getChildByName("plante"));
    auto cake = std::dynamic_pointer_cast<InteractiveObj>(container->getChildByName("cake"));
    if (plate && cake) plate->addItem(cake);
    for (auto [id, at] : {std::pair{12, OUTFIT12_AT}, std::pair{13, OUTFIT13_AT}}) {
        auto outfit = std::make_shared<ui::base::Cloth>();
        outfit->selectFrame(id);
        outfit->doAction(vo::ItemAction(vo::ItemAction::RELEASED));
        outfit->setPosition(at.x, at.y);
        container->addChild(outfit);
        ui::base::SortChildren::sort(container.get(), outfit.get());
    }
}

void WoodHouse::onClickViewDown(rt::Event& e) {
    // Not stopped: the same press also scrolls the scene.
    auto* p = dynamic_cast<rt::PointerEvent*>(&e);
    if (!p) return;
    auto puff = std::make_shared<DropSnow>();
    rt::Point at = globalToLocal({p->stageX, p->stageY});
    puff->setPosition(at.x, at.y);
    // Added to the house itself, so the puff stays out of container's sorted children.
    addChild(puff);
    controller::sound::SoundCtrller::getInstance().showFx("FX_ITEM_DROP");
}

}  // namespace ui::nanji
