/*
 * Runs a counter that takes dropped persons, food, cups and other items, and a coffee machine that
 * brews. The constructor puts cakes at the art's markers, then sorts the children into layers
 * stacked in the order they are added. canAcceptItem checks the position, and handleDrop picks the
 * person layer, dropCup, dropFood or standOnCounter by the kind of item; whatever already occupies
 * a plate, hook or spout is pushed aside first. A tap and a cup dropped at the spout both lead to
 * startMachine, after which the ticker steps the drip until stopBrew.
 */
#include "ui/shiwai/CoffeeShop.h"

#include <cmath>

#include "MouseClick.h"
#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/ArtMarker.h"
#include "ui/base/IEatable.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/Person.h"
#include "ui/base/PersonPanel.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "ui/shiwai/TeaCup.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;
using vo::Constant;

namespace {

// startMachine and stopBrew share this id, so the sound stopped is the one started.
constexpr const char* FX_MACHINE = "FX_COFFEE_MACHINE";

// The name finds the marker and then becomes the cake's own name, by which the constructor fetches
// it for its layer.
struct CakeSpot {
    const char* name;
    const char* cls;
};
// The cakes set out at construction, by the spots the art marks.
constexpr CakeSpot kCakes[] = {{"cake1", "ui.bf1.Cake1"}, {"cake2", "ui.bf1.Cake1"}, {"cake3", "ui.bf1.Cake3"},
                               {"cake4", "ui.bf1.Cake2"}, {"cake5", "ui.bf1.Cake2"}, {"cake6", "ui.bf1.Cake4"},
                               {"cake7", "ui.bf1.Cake4"}};

}  // namespace

CoffeeShop::CoffeeShop() : DropContainer("ui.shiwai.CoffeeShop") {
    setClassName("ui.shiwai.CoffeeShop");
    disacceptableList.push_back(Constant::TYPE_CART);
    // Has to run before the layers are filled, since they look the cakes up by the names given
    // here.
    setOutCakes();

    personContainer = std::make_shared<rt::Sprite>();
    personContainer->setName("personContainer");
    // Index 0 draws persons behind all the other children.
    addChildAt(personContainer, 0);
    childContainers.emplace_back(personContainer.get());

    coffeeAni = getChild<rt::MovieClip>("coffeeAni");
    cupContainer = getChild<rt::MovieClip>("cupContainer");
    if (!coffeeAni || !cupContainer) log(this, "art missing: coffeeAni or cupContainer");
    if (coffeeAni) {
        coffeeAni->gotoAndStop(1);
        machineClick = std::make_shared<MouseClick>(coffeeAni.get(), &CoffeeShop::onMachineClick, this);
    }

    // Layers are appended, so later ones draw in front: the plates, then cakeSprite, the hooks and
    // objContainer.
    disk1 = addLayer("disk1");
    disk2 = addLayer("disk2");
    for (auto [plate, name] : {std::pair{disk1.get(), "cake1"}, std::pair{disk2.get(), "cake2"}})
        if (auto cake = getChildByName(name)) moveKeepingPlace(cake, plate);
    disk3 = addLayer("disk3");
    if (auto cake = getChildByName("cake7")) moveKeepingPlace(cake, disk3.get());
    cakeSprite = addLayer("cakeSprite");
    for (const char* name : {"cake3", "cake4", "cake5", "cake6"})
        if (auto cake = getChildByName(name)) moveKeepingPlace(cake, cakeSprite.get());

    for (const char* name : {"cup1", "cup2", "cup3"}) {
        auto hook = std::make_shared<rt::Sprite>();
        hook->setName("hook");
        if (auto cup = getChildByName(name)) {
            // The hook takes over the cup's position before the cup is zeroed: a cup at (120, 40)
            // becomes a hook at (120, 40) with the cup at (0, 0), and looks unmoved.
            hook->setPosition(cup->x(), cup->y());
            hook->addChild(cup);
            cup->setPosition(0, 0);
        } else {
            log(this, "art missing:", name);
        }
        addChild(hook);
        cupSprites.push_back(hook);
    }
    objContainer = addLayer("objContainer");
    if (auto cup = getChildByName("cup4")) moveKeepingPlace(cup, objContainer.get());
    takeResident();
}

CoffeeShop::~CoffeeShop() {
    // The click handler was given this counter as its target, so it is ended along with it.
    if (machineClick) machineClick->destroy();
}

std::shared_ptr<rt::Sprite> CoffeeShop::addLayer(const char* name) {
    auto layer = std::make_shared<rt::Sprite>();
    layer->setName(name);
    addChild(layer);
    return layer;
}

void CoffeeShop::setOutCakes() {
    // A cake class that is not there leaves its spot empty.
    for (const CakeSpot& spot : kCakes) {
        auto marker = ui::base::takeMarker(*this, spot.name);
        if (!marker) continue;
        // The cast also gives null for an object that is not a DisplayObject, so that spot stays
        // empty too.
        auto cake = std::dynamic_pointer_cast<rt::DisplayObject>(rt::ClassRegistry::tryCreate(spot.cls));
        if (!cake) {
            log(this, "no class", spot.cls, "spot left empty", spot.name);
            continue;
        }
        cake->setName(spot.name);
        cake->setPosition(marker->at.x, marker->at.y);
        // Using the marker's index keeps the cake at the depth the art gave the spot.
        addChildAt(cake, marker->index);
    }
}

void CoffeeShop::takeResident() {
    std::shared_ptr<ui::base::Person> person = ui::base::PersonPanel::getInstance()->getPerson(RESIDENT);
    if (!person) {
        log(this, "Error no person", RESIDENT);
        return;
    }
    personContainer->addChild(person);
    person->setPosition(RESIDENT_POINT.x, RESIDENT_POINT.y);
}

// --- the coffee machine ---

bool CoffeeShop::isBrewing() const {
    // Frame 2 is the whole brewing state; moving coffeeAni to another frame elsewhere would change
    // this answer.
    return coffeeAni && coffeeAni->currentFrame() == 2;
}

TeaCup* CoffeeShop::cupUnderSpout() const {
    if (!cupContainer) return nullptr;
    // Goes from the top child down, so the frontmost cup wins and children that are not cups are
    // passed over.
    for (int i = cupContainer->numChildren() - 1; i >= 0; --i)
        if (auto* cup = dynamic_cast<TeaCup*>(cupContainer->getChildAt(i).get())) return cup;
    return nullptr;
}

void CoffeeShop::onMachineClick(const rt::Point&) {
    startMachine();
}

void CoffeeShop::startMachine() {
    // A second start during a brew is ignored, which keeps the sound and the tick listener from
    // being started twice.
    if (!coffeeAni || isBrewing()) return;
    // The cup is filled as the brew starts, not when it ends; without a cup the machine runs all
    // the same.
    if (TeaCup* cup = cupUnderSpout()) cup->setContent(TeaCup::COFFEE);
    controller::sound::SoundCtrller::getInstance().showFx(FX_MACHINE);
    coffeeAni->gotoAndStop(2);
    // The drip clip is looked up after the jump to frame 2, because it is that frame's first
    // child.
    coffeeDropAni =
        coffeeAni->numChildren() > 0 ? std::dynamic_pointer_cast<rt::MovieClip>(coffeeAni->getChildAt(0)) : nullptr;
    if (coffeeDropAni) coffeeDropAni->gotoAndStop(1);
    core::Ticker::getInstance().addListener(&CoffeeShop::onDripTick, this);
}

void CoffeeShop::onDripTick(core::TickInfo&) {
    // One drip frame per tick, however long the tick: the brew counts frames.
    if (coffeeDropAni && coffeeDropAni->currentFrame() < coffeeDropAni->totalFrames()) coffeeDropAni->nextFrame();
    // The check follows the step, so a 30-frame drip begun on frame 1 ends the brew on the 29th
    // tick; with no drip clip the first tick ends it.
    if (!coffeeDropAni || coffeeDropAni->currentFrame() >= coffeeDropAni->totalFrames()) stopBrew();
}

void CoffeeShop::stopBrew() {
    core::Ticker::getInstance().removeListener(&CoffeeShop::onDripTick, this);
    controller::sound::SoundCtrller::getInstance().stopFx(FX_MACHINE);
    // Back on frame 1, isBrewing is false and the next start is let through.
    if (coffeeAni) coffeeAni->gotoAndStop(1);
    coffeeDropAni.reset();
}

// --- drops ---

bool CoffeeShop::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        return p.x > -128 && p.x < 150 && p.y < 440;
    }
    // Unlike a person, an item must fit with its whole width: one centred at x 600 and 100 wide
    // reaches 650 and is refused.
    rt::Rect r = obj->getValidRect(this);
    return r.left() > -462 && r.right() < 640 && r.bottom() < 422;
}

void CoffeeShop::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    obj->stopMove();
    if (obj->type == Constant::TYPE_PERSON) {
        moveKeepingPlace(obj, personContainer.get());
        // The person keeps the x of the drop and goes to the common standing height: (40, 300)
        // becomes (40, 351).
        obj->moveTo(obj->x(), PERSON_Y);
        return;
    }
    // Tested before food, so a cup that also counted as eatable would still go to dropCup.
    if (auto cup = std::dynamic_pointer_cast<TeaCup>(obj); cup && obj->type == Constant::TYPE_TEA_CUP) {
        dropCup(cup);
        return;
    }
    if (dynamic_cast<ui::base::IEatable*>(obj.get())) {
        dropFood(obj);
        return;
    }
    rt::Rect r = obj->getValidRect(this);
    // Items are lowered, never raised: a bottom at 350 moves down 42 to 392, while one at 400
    // stays.
    standOnCounter(obj, r.bottom() < COUNTER_FOOT ? COUNTER_FOOT - r.bottom() : 0);
}

void CoffeeShop::pushAside(rt::Container* layer, const InteractiveObj* keep, double dy) {
    // The occupants are collected before the first is released, because a release may change the
    // layer's children and upset the indexes. The item in keep is spared, which matters when it is
    // already in this layer.
    std::vector<std::shared_ptr<InteractiveObj>> old;
    for (int i = 0; i < layer->numChildren(); ++i)
        if (auto o = std::dynamic_pointer_cast<InteractiveObj>(layer->getChildAt(i)); o && o.get() != keep)
            old.push_back(o);
    for (auto& o : old) o->moveByAndRelease({0, dy});
}

void CoffeeShop::standOnCounter(const std::shared_ptr<InteractiveObj>& item, double dy) {
    moveKeepingPlace(item, objContainer.get());
    item->moveBy(0, dy);
    ui::base::SortChildren::sort(objContainer.get(), item.get(), rt::Point{0, dy});
}

void CoffeeShop::putOnPlate(rt::Sprite* plate, const std::shared_ptr<InteractiveObj>& food, double cx, double bottom) {
    rt::Rect r = food->getValidRect(this);
    pushAside(plate, food.get(), PUSH_FOOD);
    moveKeepingPlace(food, plate);
    // r was measured in the counter's coordinates, which match the plate's as the layers sit
    // unshifted at the origin. Left 200, width 40 and bottom 120 on disk1 give a move of (8, 24).
    food->moveBy(cx - (r.left() + r.width / 2), bottom - r.bottom());
}

void CoffeeShop::dropFood(const std::shared_ptr<InteractiveObj>& food) {
    rt::Rect r = food->getValidRect(this);
    double cx = r.left() + r.width / 2;
    double b = r.bottom();
    // There is no upper limit on height, so food let go far above this plate still drops onto it.
    if (std::abs(cx - 18) < 50 && b < 385) {
        putOnPlate(disk3.get(), food, 18, 374);
        return;
    }
    if (r.left() > 158) {
        // The shelf on the right: two plates, then three levels to stand on.
        if (std::abs(cx - 228) < 50 && b < 160) {
            putOnPlate(disk1.get(), food, 228, 144);
        } else if (std::abs(cx - 367) < 50 && b < 160) {
            putOnPlate(disk2.get(), food, 367, 144);
        } else {
            // Food goes down to the next level or stays: bottom 150 goes to 189, 250 to 328 and
            // 380 to 392, while 210 and 340 are left alone.
            double to = b;
            if (b < 189) {
                to = 189;
            } else if (b > 232 && b < 328) {
                to = 328;
            } else if (b > 360 && b < 392) {
                to = 392;
            }
            standOnCounter(food, to - b);
        }
        return;
    }
    standOnCounter(food, b < COUNTER_FOOT ? COUNTER_FOOT - b : 0);
}

void CoffeeShop::dropCup(const std::shared_ptr<TeaCup>& cup) {
    rt::Point p = getLocalPt(cup.get());
    // Just empty cups can hang; a filled one skips the hooks and goes to the spout or the counter.
    if (cup->isEmpty()) {
        for (auto& hook : cupSprites) {
            if (std::abs(p.x - hook->x()) >= 90 || std::abs(p.y - hook->y()) >= 120) continue;
            // The cup hanging there is turned upright and falls off.
            for (int i = 0; i < hook->numChildren(); ++i) {
                auto o = hook->getChildAt(i);
                if (o == cup || !dynamic_cast<InteractiveObj*>(o.get())) continue;
                // A turn still running would overwrite the upright angle set next.
                rt::Tween::killProperties(o.get(), {"rotation"});
                o->setRotation(0);
            }
            pushAside(hook.get(), cup.get(), PUSH_HOOK);
            hook->addChild(cup);
            // The hook itself stands at the hanging place, so the cup's position within it is
            // zero.
            cup->setPosition(0, 0);
            rt::Tween::killProperties(cup.get(), {"rotation"});
            rt::Tween::to(cup.get(), HOOK_SECONDS, {{"rotation", HOOK_ROTATION}});
            return;
        }
    }
    if (cupContainer && std::abs(p.x - cupContainer->x()) < 150 && p.y < cupContainer->y() + 50) {
        // The cup standing there makes room and keeps what it holds.
        pushAside(cupContainer.get(), cup.get(), PUSH_SPOUT);
        moveKeepingPlace(cup, cupContainer.get());
        cup->moveTo(0, 0);
        // Filled here as well, because startMachine returns early during a brew and would leave
        // this cup as it was.
        cup->setContent(TeaCup::COFFEE);
        startMachine();
        return;
    }
    moveKeepingPlace(cup, objContainer.get());
    rt::Rect r = cup->getValidRect(objContainer.get());
    double foot = r.bottom() + cup->bottomOffset;
    // Cups wholly left of x -82 stand at 368, others at 403: a foot at 350 moves down 18 or 53.
    double limit = r.right() < -82 ? 368 : 403;
    double dy = foot < limit ? limit - foot : 0;
    ui::base::SortChildren::sort(objContainer.get(), cup.get(), rt::Point{0, dy});
    cup->moveBy(0, dy);
}

}  // namespace ui::shiwai
