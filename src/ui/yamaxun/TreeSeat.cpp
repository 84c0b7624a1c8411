/*
 * Lets dolls and items sit on a bench and plays its clip when the bench itself is pressed. Drops
 * go into an inner sprite, which also lets the press handler tell the bench from what sits on it.
 * Each object is placed where it was let go and then moved straight up or down to the seat line,
 * keeping its x.
 */
#include "ui/yamaxun/TreeSeat.h"

#include "MouseTouch.h"
#include "rt/input/PointerEvent.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/yamaxun/RestingClip.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::yamaxun {

using ui::base::InteractiveObj;

TreeSeat::TreeSeat() : DropContainer("ui.yamaxun.TreeSeat") {
    setClassName("ui.yamaxun.TreeSeat");
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    addChild(container);
    // Registered so that drop targets among the seated things can be found.
    childContainers.emplace_back(container.get());
    if (auto ani = getChild<rt::MovieClip>("ani")) {
        restOnFirstFrame(*ani);
        ani->gotoAndStop(1);
    }
    MouseTouch::listen(
        this, rt::PointerEvent::MOUSE_DOWN,
        [this](rt::Event& e) {
            // A press on what sits on the bench belongs to that item.
            auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
            // The listener is on the whole bench, so presses on its children arrive here as well.
            if (target && container->contains(target)) return;
            auto ani = getChild<rt::MovieClip>("ani");
            // Frame 1 is the resting picture, so play starts at 2; a clip with a single frame is
            // left alone.
            if (ani && ani->totalFrames() > 1) ani->gotoAndPlay(2);
        },
        this);
}

bool TreeSeat::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == vo::Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        return p.x > -160 && p.x < 221 && p.y > -74 && p.y < 66;
    }
    rt::Rect r = obj->getValidRect(this);
    // An item must fit between the side limits with its whole width, while a doll needs only its
    // point inside.
    return r.left() > -214 && r.right() < 236 && r.bottom() > -74 && r.bottom() < 66;
}

void TreeSeat::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    rt::Point p = getLocalPt(obj.get());
    container->addChild(obj);
    obj->setPosition(p.x, p.y);
    // A doll sits by its own y, an item by its foot. Both directions occur: a doll at -50 gets 16
    // and moves down, one at 20 gets -54 and moves up.
    double dy = obj->type == vo::Constant::TYPE_PERSON
                    ? SEAT_LINE - p.y
                    : SEAT_LINE - (obj->getValidRect(container.get()).bottom() + obj->bottomOffset);
    if (dy != 0) obj->moveBy(0, dy);
    ui::base::SortChildren::sort(container.get(), obj.get(), rt::Point{0, dy});
}

}  // namespace ui::yamaxun
