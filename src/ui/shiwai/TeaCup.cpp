/*
 * Keeps the cup's whole state in the current frame of water, so each action reads content() and
 * moves to the next frame. A typical round: the teapot turns the last frame into 1, a dropped bag
 * makes it 3, pulling the bag leaves 2, and drinking returns to the last frame. The bag itself
 * stays a hidden child, held in lastTea, while the clip shows it.
 */
#include "ui/shiwai/TeaCup.h"

#include "controller/sound/SoundCtrller.h"
#include "log.h"
#include "rt/input/PointerEvent.h"
#include "ui/base/FoodItem.h"
#include "ui/shiwai/ITeaPot.h"
#include "ui/shiwai/TeaPack.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;
using vo::Constant;

TeaCup::TeaCup() : InteractiveContainer("ui.shiwai.TeaCup") {
    setClassName("ui.shiwai.TeaCup");
    type = Constant::TYPE_TEA_CUP;
    acceptableList = {Constant::TYPE_TEA_PACK};
    water = getChild<rt::MovieClip>("water");
    if (water) {
        water->gotoAndStop(water->totalFrames());
    } else {
        log(this, "art missing: water");
    }
    // The listener is shared by all teapots, so a cup hears moves even while off stage;
    // onTeaPotMove filters them.
    ITeaPot::listener().addListener(ITeaPot::MOVE, &TeaCup::onTeaPotMove, this);
}

int TeaCup::content() const {
    return water ? water->currentFrame() : 0;
}

int TeaCup::emptyFrame() const {
    return water ? water->totalFrames() : 0;
}

bool TeaCup::isEmpty() const {
    int f = content();
    return f == emptyFrame() || f == BAG_IN_EMPTY;
}

void TeaCup::setContent(int n) {
    if (water && water->currentFrame() != n) water->gotoAndStop(n);
}

void TeaCup::doDrink() {
    int f = content();
    if (!water || f == emptyFrame()) return;
    controller::sound::SoundCtrller::getInstance().showFx("FX_HE_YIN_LIAO");
    // The liquid goes; a bag stays in.
    setContent(f >= BAG_IN_FILLED && f <= BAG_IN_EMPTY ? BAG_IN_EMPTY : emptyFrame());
}

void TeaCup::doAction(const vo::ItemAction& action) {
    InteractiveContainer::doAction(action);
    // Only a cup with something to drink is offered to persons.
    if (action.type == vo::ItemAction::DRAG_MOVE && content() < BAG_IN_EMPTY && water)
        ui::base::FoodMoveData::send(this);
}

void TeaCup::onDown(rt::Event& e) {
    int f = content();
    auto* press = dynamic_cast<rt::PointerEvent*>(&e);
    // Only a cup with a bag reacts at the rim; a press elsewhere, or more than 50 from RIM_POINT,
    // drags the cup as usual.
    if (press && (f == BAG_IN_FILLED || f == BAG_IN_EMPTY)) {
        rt::Point stagePt{press->stageX, press->stageY};
        if (rt::Point::distance(globalToLocal(stagePt), RIM_POINT) < RIM_RADIUS) {
            pullBag(e);
            return;
        }
    }
    InteractiveContainer::onDown(e);
}

void TeaCup::pullBag(rt::Event& press) {
    press.stopPropagation();
    auto keep = keepAlive();
    std::shared_ptr<InteractiveObj> bag = lastTea;
    // The frame can show a bag with no object behind it, since setContent() is public; a new one
    // is made then.
    if (!bag) {
        bag = std::make_shared<TeaPack>();
        bag->setPosition(BAG_POINT.x, BAG_POINT.y);
        addChild(bag);
    }
    lastTea.reset();
    bag->setVisible(true);
    // Frame 4 goes to the last frame, 3 to coffee, whether water or coffee was in the cup before
    // the bag.
    setContent(content() == BAG_IN_EMPTY ? emptyFrame() : COFFEE);
    // The bag is dragged from here on; no click sound.
    bag->startDragFrom(press);
}

bool TeaCup::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* bag = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!bag) return false;
    int f = content();
    if (f == BAG_IN_FILLED || f == BAG_IN_EMPTY) {
        log(this, "refused: the cup holds a bag already");
        return false;
    }
    // The bag's own origin must lie within the cup's opening; its size plays no part.
    rt::Point p = getLocalPt(bag);
    return p.x > -33 && p.x < 56 && p.y > -63 && p.y < -2;
}

void TeaCup::handleDrop(const vo::TouchedPointItem& item) {
    auto bag = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!bag || bag.get() == this) return;
    bag->stopMove();
    // A bag left hidden in the cup by a refill gives way to the new one.
    if (lastTea && lastTea != bag && lastTea->parent() == this) removeChild(lastTea.get());
    lastTea = bag;
    addChild(bag);
    bag->setPosition(BAG_POINT.x, BAG_POINT.y);
    bag->setVisible(false);
    // The frame still shows the state before the drop here: the last frame becomes 4, while 1 or 2
    // becomes 3.
    setContent(content() == emptyFrame() ? BAG_IN_EMPTY : BAG_IN_FILLED);
}

void TeaCup::onTeaPotMove(TeaPotMoveData& data) {
    // Only the last frame qualifies: a cup with a bag in it is not filled. As pouring sets frame
    // 1, later moves of the same pot stop here.
    if (!isOnStage() || !water || content() != emptyFrame()) return;
    InteractiveObj* pot = data.obj.get();
    rt::Container* home = parent();
    if (!pot || !home) return;
    if (auto* teaPot = dynamic_cast<ITeaPot*>(pot); teaPot && teaPot->isDropping()) return;
    rt::Point potPt{pot->x(), pot->y()};
    // The pot may have another parent, so its position is brought into the cup's parent, where x()
    // and y() are measured.
    if (auto* potParent = pot->parent()) potPt = home->globalToLocal(potParent->localToGlobal(potPt));
    if (rt::Point::distance(potPt, {x(), y()}) >= POT_DISTANCE) return;
    // A cup at (100, 300) is poured from (170, 128) in its parent, converted to stage coordinates
    // for the pot.
    rt::Point pourAt = home->localToGlobal({x() + POUR_OFFSET.x, y() + POUR_OFFSET.y});
    auto keep = keepAlive();
    pot->doAction(vo::ItemAction(vo::ItemAction::PURE, pourAt));
    setContent(WATER);
}

}  // namespace ui::shiwai
