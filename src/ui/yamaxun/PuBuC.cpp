/*
 * Keeps hung pieces as peg frames, not as objects. A press on a peg builds a real cloth or hat
 * from the frame shown, empties the peg and hands the object to the same press for dragging. A
 * drop near a peg does the reverse: the piece's number becomes the frame and the object is
 * destroyed. What finds no peg goes through layDown() to the floor layer. clothOf() and hatOf()
 * read the peg's current frame, so they must run before showPeg() changes it.
 */
#include "ui/yamaxun/PuBuC.h"

#include <cmath>

#include "MouseTouch.h"
#include "rt/input/PointerEvent.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/Cloth.h"
#include "ui/base/Hat.h"
#include "ui/base/SortChildren.h"
#include "vo/Constant.h"
#include "vo/ItemAction.h"
#include "vo/TouchedPointItem.h"

namespace ui::yamaxun {

using ui::base::InteractiveObj;
using vo::Constant;

PuBuC::PuBuC() : DropContainer("ui.yamaxun.PuBuC") {
    setClassName("ui.yamaxun.PuBuC");
    disacceptableList.push_back(Constant::TYPE_PERSON);
    floor_ = std::make_shared<rt::Sprite>();
    floor_->setName("floorLayer");
    addChild(floor_);
    struct Start {
        const char* peg;
        int piece;
    };
    for (Start s : {Start{"c1", 10}, Start{"c2", 9}, Start{"c3", 11}, Start{"h1", 9}, Start{"h2", 10},
                    Start{"h3", 11}}) {
        rt::MovieClip* p = peg(s.peg);
        if (!p) continue;
        showPeg(*p, s.piece);
        p->setMouseChildren(false);
        bool cloth = s.peg[0] == 'c';
        // The listener holds the peg weakly and does nothing once the clip is gone.
        rt::Weak<rt::MovieClip> weak(p);
        MouseTouch::listen(
            p, rt::PointerEvent::MOUSE_DOWN,
            [this, weak, cloth](rt::Event& e) {
                if (auto* clip = weak.get()) cloth ? onClothPeg(*clip, e) : onHatPeg(*clip, e);
            },
            this);
    }
    // Hidden until PuBu::toggle() opens the fall and shows it.
    setVisible(false);
}

void PuBuC::showPeg(rt::MovieClip& peg, int n) {
    peg.gotoAndStop(n);
    // A cloth peg draws one cloth picture over its frames, turned to the piece shown.
    if (auto picture = peg.getChild<rt::MovieClip>("cloth")) picture->gotoAndStop(n);
}

rt::MovieClip* PuBuC::peg(const char* name) const {
    return getChild<rt::MovieClip>(name).get();
}

std::shared_ptr<InteractiveObj> PuBuC::clothOf(const rt::MovieClip& peg) const {
    if (!holdsPiece(peg)) return nullptr;
    auto cloth = std::make_shared<ui::base::Cloth>();
    // A cloth's number is its peg frame; handleDrop() relies on the same match when it turns
    // clothId() back into a frame.
    cloth->selectFrame(peg.currentFrame());
    cloth->setPosition(peg.x(), peg.y());
    return cloth;
}

std::shared_ptr<InteractiveObj> PuBuC::hatOf(const rt::MovieClip& peg) const {
    if (!holdsPiece(peg) || peg.numChildren() == 0) return nullptr;
    // The hat's class is taken from the first child the peg's frame draws. If no InteractiveObj
    // comes of it the result is null, and onHatPeg() then leaves the peg as it was.
    auto hat = std::dynamic_pointer_cast<InteractiveObj>(rt::ClassRegistry::tryCreate(peg.getChildAt(0)->className()));
    if (hat) hat->setPosition(peg.x(), peg.y());
    return hat;
}

void PuBuC::onClothPeg(rt::MovieClip& peg, rt::Event& press) {
    auto cloth = clothOf(peg);
    if (!cloth) return;
    // The copy is already made, so the peg can turn to its empty frame without losing the piece.
    showPeg(peg, peg.totalFrames());
    floor_->addChild(cloth);
    cloth->prepare4Drag(press);
}

void PuBuC::onHatPeg(rt::MovieClip& peg, rt::Event& press) {
    auto hat = hatOf(peg);
    if (!hat) return;
    showPeg(peg, peg.totalFrames());
    floor_->addChild(hat);
    hat->prepare4Drag(press);
}

bool PuBuC::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(this);
    return r.left() > -383 && r.right() < 370 && r.bottom() < 453;
}

void PuBuC::layDown(const std::shared_ptr<InteractiveObj>& item, const rt::Point& p, bool toFloor) {
    floor_->addChild(item);
    item->setPosition(p.x, p.y);
    double bottom = item->getValidRect(floor_.get()).bottom();
    // A bottom at 300 gives dy = 60, down to the line at 360. A bottom at 400 stays put for a
    // loose drop, but with toFloor it gives -40 and the item is raised to the line.
    double dy = toFloor || bottom < FLOOR_Y ? FLOOR_Y - bottom : 0;
    if (dy != 0) item->moveBy(0, dy);
    ui::base::SortChildren::sort(floor_.get(), item.get(), rt::Point{0, dy});
}

void PuBuC::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    rt::Point p = getLocalPt(obj.get());
    if (obj->type == Constant::TYPE_CLOTHE || obj->type == Constant::TYPE_HAT) {
        bool cloth = obj->type == Constant::TYPE_CLOTHE;
        int piece = 0;
        if (auto* c = dynamic_cast<ui::base::Cloth*>(obj.get()); cloth && c) piece = c->clothId();
        if (auto* h = dynamic_cast<ui::base::Hat*>(obj.get()); !cloth && h) piece = h->hatId();
        bool high = cloth ? p.y < CLOTH_LINE : p.y < HAT_LINE;
        for (const char* name : cloth ? CLOTH_PEGS : HAT_PEGS) {
            rt::MovieClip* hook = peg(name);
            // The first peg in list order within reach wins. For a hook at x = 100, a drop at 31
            // is 69 away and hangs; one at 30 is exactly 70 away and does not.
            if (!high || !hook || std::abs(hook->x() - p.x) >= PEG_REACH) continue;
            // A piece this peg cannot show stays loose.
            if (piece < 1 || piece >= hook->totalFrames()) break;
            // The piece hanging there comes down to the floor.
            if (auto old = cloth ? clothOf(*hook) : hatOf(*hook)) {
                if (cloth) old->doAction(vo::ItemAction(vo::ItemAction::RELEASED));
                layDown(old, {hook->x(), hook->y()}, true);
            }
            showPeg(*hook, piece);
            // The peg's frame now stands for the piece. The local shared pointer keeps the object
            // alive until this method returns, even after its parent lets go.
            obj->destroy();
            if (auto* parent = obj->parent()) parent->removeChild(obj.get());
            return;
        }
    }
    layDown(obj, p, false);
}

}  // namespace ui::yamaxun
