/*
 * Runs a figure made of separate art clips that wears, holds and eats what is dropped on it. Its
 * first arrival on the stage finds the clips, picks a skin row and joins the shared move and food
 * channels. handleDrop tries clothes, glasses, hat, holder and mouth in turn before a hand or the
 * head takes the item. Worn items leave the display list: a frame of the matching view shows them
 * while lastCloth, lastGlass or lastHat keeps the object. Faces change through setStatus and poses
 * through the limb setters, which also turn the held items.
 */
#include "ui/base/Person.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "rt/input/PointerEvent.h"
#include "ui/RewardsCollection.h"
#include "ui/base/BookInHand.h"
#include "ui/base/Cloth.h"
#include "ui/base/DropSearch.h"
#include "ui/base/EatMouth.h"
#include "ui/base/FoodItem.h"
#include "ui/base/Glass.h"
#include "ui/base/Hat.h"
#include "ui/base/IBook.h"
#include "ui/base/IDrinkable.h"
#include "ui/base/IEatable.h"
#include "ui/base/RedEye.h"
#include "vo/Constant.h"
#include "vo/GameData.h"
#include "vo/MoveCheckData.h"

namespace ui::base {

namespace {

using vo::Constant;

constexpr const char* MOVE_CHECK = "MOVE_CHECK";
constexpr const char* PANEL_CLASS = "ui.base.PersonPanel";
constexpr const char* BODY_PARTS[6] = {"body", "leftArm", "rightArm", "leftLeg", "rightLeg", "tail"};
constexpr const char* CLOTHES_PARTS[5] = {"clothes", "leftArm", "rightArm", "leftLeg", "rightLeg"};
// Both part lists begin in this order, so one index finds a limb and the clothing over it. The
// tail, index 5, exists only on the body.
enum { PART_TRUNK = 0, PART_LEFT_ARM = 1, PART_RIGHT_ARM = 2, PART_LEFT_LEG = 3, PART_RIGHT_LEG = 4 };

// Measured in the person's own coordinates, where y grows downwards. An item whose bottom is at
// -40 goes to a hand, one at -80 to the head.
constexpr double HAND_BOTTOM_LIMIT = -60;
constexpr double HOLDER_MAX_X = 150;
constexpr double HOLDER_MIN_Y = -250;
constexpr double HOLDER_MAX_Y = 30;
constexpr double SWING_MIN_SPEED = 50;  // units per second
// Degrees for each unit per millisecond, unlike the limit above, which is per second: a speed of
// 0.4 units per millisecond gives 20 degrees.
constexpr double SWING_FACTOR = 50;

bool isHolderType(int32_t type) {
    return type == Constant::TYPE_BUBBLE || type == Constant::TYPE_OBJ_IN_HAND ||
           type == Constant::TYPE_BING_FANG_BALLOON || type == Constant::TYPE_SHI_LI_GUN ||
           type == Constant::TYPE_SHI_LI_ZHE_YAN;
}

rt::Point centreOf(const rt::Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

rt::Point posOf(const rt::DisplayObject* d) {
    return d ? rt::Point{d->x(), d->y()} : rt::Point{};
}

// A point of `from` in `to`'s coordinates.
rt::Point mapPoint(const rt::DisplayObject* from, const rt::Point& p, const rt::DisplayObject* to) {
    return to->globalToLocal(from->localToGlobal(p));
}

// The hat and glasses views are empty on their last frame, so this is how a worn item disappears
// from the figure.
void showLastFrame(rt::MovieClip* clip) {
    if (clip) clip->gotoAndStop(clip->totalFrames());
}

rt::Point stagePoint(const rt::Event& e) {
    auto* p = dynamic_cast<const rt::PointerEvent*>(&e);
    return p ? rt::Point{p->stageX, p->stageY} : rt::Point{};
}

}  // namespace

Person::Person() : InteractiveContainer() {
    construct();
}

Person::Person(const std::string& symbolName) : InteractiveContainer(symbolName) {
    construct();
}

// The channels and the ticker are shared and outlive the person, so each registration that carries
// `this` is taken back here. The two ticks may still be on if the person goes in the middle of a
// timed face or a drag.
Person::~Person() {
    Constant::moveListener.removeListener(MOVE_CHECK, &Person::onMoveCheck, this);
    vo::GameData::foodListener.removeListener(&Person::onFoodMove, this);
    core::Ticker::getInstance().removeListener(&Person::onFaceTick, this);
    core::Ticker::getInstance().removeListener(&Person::onSwingTick, this);
}

void Person::construct() {
    setClassName("ui.base.Person");
    type = Constant::TYPE_PERSON;
    destroyable = false;
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &Person::onPersonAddedToStage);
}

void Person::onPersonAddedToStage(rt::Event&) {
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &Person::onPersonAddedToStage);
    // Before this point setSkin, setCloth and setStatus only store their values for the art, and
    // the limb setters return at once, because the clips and hand containers do not exist yet.
    if (!inited_) initialise();
}

void Person::initialise() {
    // Set first, since the setters called further down do nothing to the art while it is false.
    // The order below matters too: the clips must be found before they are used, and the skin
    // settled before its row is read.
    inited_ = true;
    findArt();
    showNothingWorn();
    addHoldContainers();
    refuseCarriers();
    takeSkinFromName();
    // The pointer is used unchecked because takeSkinFromName leaves a skin that has a row, falling
    // back to 1; skin 1 must therefore stay in the table. The row's cloth replaces one set before
    // the person reached the stage.
    const SkinRow& row = *skinRow(skin_);
    cloth_ = row.cloth;
    wearDefaultHat(row);
    placeSkinViews(row);
    applySkinFrames();
    applyClothFrames();
    setStatus(NORMAL);
    listenToChannelsAndViews();
}

rt::MovieClip* Person::artClip(const std::string& name) {
    auto c = getChild<rt::MovieClip>(name);
    // A missing clip is logged once here and stays null, so the code that uses the clips has to
    // test for null.
    if (!c) log(this, "missing child", name);
    return c.get();
}

void Person::findArt() {
    body_ = artClip("body");
    clothes_ = artClip("clothes");
    happy_ = artClip("happy");
    normal_ = artClip("normal");
    sleep_ = artClip("sleep");
    talk_ = artClip("talk");
    sad_ = artClip("sad");
    eat_ = artClip("eat");
    hatView_ = artClip("hat");
    glassesView_ = artClip("glasses");
    wave_ = artClip("wave");
    if (auto marker = getChildByName("eatAni")) {
        eatAni_ = marker.get();
    } else {
        log(this, "missing child", "eatAni");
    }
    findParts();
}

void Person::findParts() {
    for (int i = 0; i < 6; ++i) {
        if (auto* b = body_.get()) bodyParts_[i] = b->getChild<rt::MovieClip>(BODY_PARTS[i]).get();
        if (!bodyParts_[i]) log(this, "missing child", std::string("body.") + BODY_PARTS[i]);
    }
    for (int i = 0; i < 5; ++i) {
        if (auto* c = clothes_.get()) clothesParts_[i] = c->getChild<rt::MovieClip>(CLOTHES_PARTS[i]).get();
        if (!clothesParts_[i]) log(this, "missing child", std::string("clothes.") + CLOTHES_PARTS[i]);
    }
}

// No hat, no glasses; the wave and the mouth marker stopped and hidden.
void Person::showNothingWorn() {
    showLastFrame(hatView_.get());
    showLastFrame(glassesView_.get());
    if (auto* w = wave_.get()) {
        w->stop();
        w->setVisible(false);
    }
    if (auto* m = eatAni_.get()) {
        if (auto* mc = dynamic_cast<rt::MovieClip*>(m)) mc->stop();
        m->setVisible(false);
    }
}

// The two hands on the arm pivots and the head, above the art.
void Person::addHoldContainers() {
    leftHandContainer = std::make_shared<rt::Sprite>();
    leftHandContainer->setName("leftHandContainer");
    rightHandContainer = std::make_shared<rt::Sprite>();
    rightHandContainer->setName("rightHandContainer");
    topContainer = std::make_shared<rt::Sprite>();
    topContainer->setName("topContainer");
    addChild(leftHandContainer);
    addChild(rightHandContainer);
    addChild(topContainer);
    // Arm positions are relative to the body clip, so the body's position is added: a body at (0,
    // -80) with an arm at (-30, -10) puts the hand container at (-30, -90). Sharing the arm's
    // pivot lets the container follow the arm by taking the same rotation.
    rt::Point bodyPos = posOf(body_.get());
    rt::Point l = posOf(bodyParts_[PART_LEFT_ARM].get());
    rt::Point r = posOf(bodyParts_[PART_RIGHT_ARM].get());
    leftHandContainer->setPosition(bodyPos.x + l.x, bodyPos.y + l.y);
    rightHandContainer->setPosition(bodyPos.x + r.x, bodyPos.y + r.y);
}

// Persons and what carries them are never dropped on a person.
void Person::refuseCarriers() {
    for (int32_t t :
         {Constant::TYPE_LUN_YI, Constant::TYPE_PERSON, Constant::TYPE_NAN_GUA_CHE, Constant::TYPE_PING_FENG,
          Constant::TYPE_YI_DONG_LA_JI_TONG, Constant::TYPE_DAN_JIA, Constant::TYPE_BABY, Constant::TYPE_PACKAGE_CAR})
        disacceptableList.push_back(t);
}

// The skin is the number after "person" in the instance name.
void Person::takeSkinFromName() {
    int fromName = 0;
    const std::string& n = name();
    // Accepts one to three digits and nothing else after the word, which also keeps stoi within
    // range: "person12" gives 12, while "person", "person1a" and "person1234" leave 0.
    if (n.size() > 6 && n.compare(0, 6, "person") == 0 &&
        std::all_of(n.begin() + 6, n.end(), [](unsigned char c) { return std::isdigit(c); }) && n.size() <= 9)
        fromName = std::stoi(n.substr(6));
    // A number in the name wins over a skin set earlier. Without a usable one the earlier skin is
    // kept if it has a row.
    if (skinRow(fromName)) {
        skin_ = fromName;
    } else if (!skinRow(skin_)) {
        log(this, "no skin in the name", n);
        skin_ = 1;
    }
}

// The hat view shows the skin's default hat, and the hat it draws becomes the
// worn hat item, so that it can be taken off like any other.
void Person::wearDefaultHat(const SkinRow& row) {
    if (row.defaultHat <= 0) return;
    auto* hv = hatView_.get();
    if (!hv) return;
    hv->gotoAndStop(row.defaultHat);
    // The view's first child on this frame is the hat's art, and its class name tells which item
    // to make. The item is not added to the display; it waits in lastHat until the hat is taken
    // off or replaced.
    auto worn = std::dynamic_pointer_cast<rt::MovieClip>(hv->getChildAt(0));
    if (worn) {
        auto made = rt::instantiateSymbol(worn->className());
        lastHat = std::dynamic_pointer_cast<Hat>(made);
        if (!lastHat) log(this, "default hat is no hat", worn->className());
    }
    // No place is recorded for a default hat, so addWorn puts it at the person's origin if another
    // item pushes it off.
    hatPos_.reset();
}

void Person::placeSkinViews(const SkinRow& row) {
    if (auto* hv = hatView_.get()) {
        hv->setPosition(row.hat.x, row.hat.y);
        if (row.hatRotation != 0) hv->setRotation(row.hatRotation);
        if (row.hatScale != 1) hv->setScale(row.hatScale);
    }
    if (auto* gv = glassesView_.get()) gv->setPosition(row.glasses.x, row.glasses.y);
    if (row.markerY)
        if (auto* m = eatAni_.get()) m->setY(*row.markerY);
    topContainer->setPosition(row.top.x, row.top.y);
}

// The shared move channel (reaching), presses on the worn hat and glasses
// (taking them off) and the food channel.
void Person::listenToChannelsAndViews() {
    Constant::moveListener.addListener(MOVE_CHECK, &Person::onMoveCheck, this);
    if (auto* gv = glassesView_.get()) {
        // The view as a whole receives the press, not a clip inside it. takeOffWorn then decides
        // whether the press is used up or goes on to the person.
        gv->setMouseChildren(false);
        MouseTouch::addEventListener(gv, rt::PointerEvent::MOUSE_DOWN, this, &Person::onGlassesDown);
    }
    if (auto* hv = hatView_.get()) {
        hv->setMouseChildren(false);
        MouseTouch::addEventListener(hv, rt::PointerEvent::MOUSE_DOWN, this, &Person::onHatDown);
    }
    vo::GameData::foodListener.addListener(&Person::onFoodMove, this);
}

// --- skin, cloth, faces ---

void Person::setSkin(int skin) {
    skin_ = skin;
    if (inited_) applySkinFrames();
}

void Person::setCloth(int cloth) {
    cloth_ = cloth;
    if (inited_) applyClothFrames();
}

void Person::applySkinFrames() {
    for (auto& part : bodyParts_)
        if (auto* p = part.get()) p->gotoAndStop(skin_);
    for (auto* face : {happy_.get(), sleep_.get(), normal_.get(), talk_.get(), eat_.get(), sad_.get()})
        if (face) face->gotoAndStop(skin_);
}

void Person::applyClothFrames() {
    for (auto& part : clothesParts_)
        if (auto* p = part.get()) p->gotoAndStop(cloth_);
}

// Shows one face and hides the others, tells the mouth, then sets or clears the timer that leads
// back to NORMAL. EAT and WAIT_EAT share a clip and differ in what the mouth is told. An unknown
// face is logged and leaves all the face clips hidden.
void Person::setStatus(int face) {
    status_ = face;
    if (inited_) {
        rt::MovieClip* shown = nullptr;
        switch (face) {
            case HAPPY:
                shown = happy_.get();
                break;
            case NORMAL:
                shown = normal_.get();
                break;
            case TALK:
                shown = talk_.get();
                break;
            case EAT:
            case WAIT_EAT:
                shown = eat_.get();
                break;
            case SLEEP:
                shown = sleep_.get();
                break;
            case SAD:
                shown = sad_.get();
                break;
            default:
                log(this, "unknown face", face);
                break;
        }
        for (auto* v : {happy_.get(), normal_.get(), talk_.get(), eat_.get(), sleep_.get(), sad_.get()})
            if (v) v->setVisible(v == shown);
        if (auto* m = eatAni_.get()) m->setVisible(false);
    }
    EatMouth* m = mouth_.get();
    if (face == WAIT_EAT && m) m->wait();
    if (face == EAT && m) m->eat();
    // The mouth can call setStatus again from inside wait or eat. That inner call has already set
    // up the timer for its own face, and going on here would overwrite it.
    if (status_ != face) return;  // the mouth ended the face at once

    faceTimerOn_ = false;
    // Taken off before it may be added again, so there is one registration at most, and a face set
    // twice starts its time anew.
    core::Ticker::getInstance().removeListener(&Person::onFaceTick, this);
    // Without a mouth nothing would ever end EAT: it times out like the others.
    bool timed = face == HAPPY || face == TALK || face == SAD || (face == EAT && !m);
    // NORMAL, SLEEP and WAIT_EAT have no time limit and stay until something else changes them.
    if (timed) {
        faceTimerOn_ = true;
        faceElapsed_ = 0;
        core::Ticker::getInstance().addListener(&Person::onFaceTick, this);
    }
}

void Person::onFaceTick(core::TickInfo& info) {
    // The flag stops a tick that still arrives after the timer was switched off.
    if (!faceTimerOn_) return;
    faceElapsed_ += info.dt;
    if (faceElapsed_ < FACE_MS) return;
    faceTimerOn_ = false;
    core::Ticker::getInstance().removeListener(&Person::onFaceTick, this);
    setStatus(NORMAL);
}

Person::EyePos Person::defaultEyePos() const {
    const SkinRow* row = skinRow(skin_);
    // A skin without a row gets the default eye geometry, so eyePointTo needs no check of its own.
    return row ? row->eyes : EyePos{};
}

void Person::introSelf() {
    setStatus(TALK);
    controller::sound::SoundCtrller::getInstance().showFx("FX_ANIMAL_" + std::to_string(skin_));
}

void Person::limbsToZero() {
    setLeftArmRotation(0);
    setRightArmRotation(0);
    setLeftLegRotation(0);
    setRightLegRotation(0);
}

void Person::setToNormal() {
    if (!inited_) return;
    setRotation(0);
    limbsToZero();
    setStatus(NORMAL);
    isOnRope = false;
    isSit = false;
}

// --- actions and the swing ---

void Person::doAction(const vo::ItemAction& action) {
    InteractiveObj::doAction(action);
    auto keep = keepAlive();
    const std::string& t = action.type;
    if (t == vo::ItemAction::ON_ROPE) {
        isOnRope = true;
        setPosition(action.pt.x, action.pt.y);
        // The arm that is raised to the rope must be empty, so its hand gives back its item before
        // the pose is set. With `left` that is the right arm, turned to -81 as the body leans to
        // -23; otherwise it is the left arm, at 70 with a lean of 23.
        if (action.left) {
            if (auto* held = heldItem(rightHandContainer.get())) giveBack(held);
            setRotation(-23);
            setLeftArmRotation(0);
            setRightArmRotation(-81);
        } else {
            if (auto* held = heldItem(leftHandContainer.get())) giveBack(held);
            setRotation(23);
            setLeftArmRotation(70);
            setRightArmRotation(0);
        }
    } else if (t == "InPuBu") {
        if (auto* w = wave_.get()) {
            w->setVisible(true);
            w->play();
        }
    } else if (t == vo::ItemAction::SIT) {
        isSit = true;
        setLeftLegRotation(20);
        setRightLegRotation(-20);
    } else if (t == vo::ItemAction::IN_PANEL) {
        setToNormal();
    } else if (t == vo::ItemAction::DRAG_START) {
        isSit = false;
        isOnRope = false;
        limbsToZero();
        if (auto* w = wave_.get()) {
            w->setVisible(false);
            w->stop();
        }
        // HAPPY is a timed face, so during a drag longer than FACE_MS the person goes back to
        // NORMAL while still swinging.
        setStatus(HAPPY);
        setRotation(0);
        // Not cached as one picture: its pose changes nearly every frame as it
        // swings, and its pieces are drawn from rasters of their own, the
        // swinging ones from rasters at a nearby scale turned into place.
        startSwing();
    } else if (t == vo::ItemAction::DRAG_STOP) {
        setStatus(NORMAL);
        stopSwing();
        // The last swing tick leaves the limbs at whatever angle it set, and nothing else would
        // bring them back to rest.
        limbsToZero();
    }
}

void Person::startSwing() {
    swingSpeed_ = {0, 0};
    // Starting from the present position keeps the first tick from taking the whole distance from
    // an old drag as speed.
    swingLast_ = {x(), y()};
    swingOn_ = true;
    core::Ticker::getInstance().addListener(&Person::onSwingTick, this);
}

void Person::stopSwing() {
    swingOn_ = false;
    core::Ticker::getInstance().removeListener(&Person::onSwingTick, this);
}

void Person::onSwingTick(core::TickInfo& info) {
    // Two ticks without time between them would divide by zero in the speed below.
    if (!swingOn_ || info.dt == 0) return;
    double dt = info.dt;
    swingSpeed_ = {(x() - swingLast_.x) / dt, (y() - swingLast_.y) / dt};
    swingLast_ = {x(), y()};
    const double maxA = Constant::PERSON_MAX_LEG_ROTATION;
    if (std::abs(swingSpeed_.x * 1000) > SWING_MIN_SPEED) {
        // Sideways movement is looked at first and the angle keeps its sign. Moving 6 units right
        // in 16 ms is 0.375 units per millisecond, or 375 per second, well over the limit, and
        // gives 18.75 degrees before clamping. To the right the left arm lifts, to the left the
        // right arm, and both legs trail by the same angle.
        double a = std::clamp(swingSpeed_.x * SWING_FACTOR, -maxA, maxA);
        if (swingSpeed_.x > 0) {
            setLeftArmRotation(a);
            setRightArmRotation(0);
        } else {
            setLeftArmRotation(0);
            setRightArmRotation(a);
        }
        setLeftLegRotation(a);
        setRightLegRotation(a);
    } else if (std::abs(swingSpeed_.y * 1000) > SWING_MIN_SPEED) {
        // Reached only when there is little sideways movement. Falling spreads both arms by
        // opposite angles; rising leaves the arms as they were. Below both limits no limb is
        // touched, so the last pose stays.
        double a = std::clamp(swingSpeed_.y * SWING_FACTOR, -maxA, maxA);
        if (swingSpeed_.y > 0) {
            setLeftArmRotation(a);
            setRightArmRotation(-a);
        }
        setLeftLegRotation(0);
        setRightLegRotation(0);
    }
}

void Person::releaseSelf(IDropHandler* lastHandler) {
    // The pose is cleared before the base class lets go, so the person does not leave with a rope
    // lean or bent legs.
    setToNormal();
    InteractiveContainer::releaseSelf(lastHandler);
}

void Person::registerMouth(EatMouth* m) {
    mouth_ = m;
}

EatMouth* Person::mouth() const {
    return mouth_.get();
}

void Person::registerEye(RedEye* eye) {
    if (!eye) return;
    // An eye that registers again is not listed twice, but its visibility is still brought in line
    // with redEye_.
    bool known = std::any_of(redEyes_.begin(), redEyes_.end(), [eye](const auto& w) { return w.get() == eye; });
    if (!known) redEyes_.emplace_back(eye);
    eye->setVisible(redEye_);
}

// --- limbs ---

void Person::setLeftArmRotation(double deg) {
    if (!inited_) return;
    // Container, arm and sleeve take the same angle so that they move as one. alignHand comes last
    // because it reads the container's new rotation.
    leftHandContainer->setRotation(deg);
    if (auto* a = bodyParts_[PART_LEFT_ARM].get()) a->setRotation(deg);
    if (auto* a = clothesParts_[PART_LEFT_ARM].get()) a->setRotation(deg);
    alignHand(true);
}

void Person::setRightArmRotation(double deg) {
    if (!inited_) return;
    rightHandContainer->setRotation(deg);
    if (auto* a = bodyParts_[PART_RIGHT_ARM].get()) a->setRotation(deg);
    if (auto* a = clothesParts_[PART_RIGHT_ARM].get()) a->setRotation(deg);
    alignHand(false);
}

void Person::setLeftLegRotation(double deg) {
    if (!inited_) return;
    if (auto* l = bodyParts_[PART_LEFT_LEG].get()) l->setRotation(deg);
    if (auto* l = clothesParts_[PART_LEFT_LEG].get()) l->setRotation(deg);
}

void Person::setRightLegRotation(double deg) {
    if (!inited_) return;
    if (auto* l = bodyParts_[PART_RIGHT_LEG].get()) l->setRotation(deg);
    if (auto* l = clothesParts_[PART_RIGHT_LEG].get()) l->setRotation(deg);
}

InteractiveObj* Person::heldItem(rt::Container* container) const {
    if (!container) return nullptr;
    // The newest on top: one given back stays below until its empty move ends.
    for (int i = container->numChildren() - 1; i >= 0; --i)
        if (auto* item = dynamic_cast<InteractiveObj*>(container->getChildAt(i).get())) return item;
    return nullptr;
}

void Person::alignHand(bool left) {
    rt::Sprite* hand = left ? leftHandContainer.get() : rightHandContainer.get();
    InteractiveObj* item = heldItem(hand);
    if (!item) return;
    // Cancels the arm's turn so that the item keeps its own angle to the person, mirrored for the
    // right hand. With the arm at 30 and inHandRotation 10, a left item gets -20 and stands at 10;
    // a right one gets -40 and stands at -10.
    item->setRotation(-hand->rotation() + (left ? item->inHandRotation : -item->inHandRotation));
    if (!isHolderType(item->type)) return;
    auto holder = item->getChildByName("holder");
    if (!holder) return;
    // Measured after the rotation above, which moves the holder. The item is then shifted by the
    // difference: a holder found at (12, 40) with the hand point at (10, 50) moves it by (-2, 10).
    rt::Point h = mapPoint(item, posOf(holder.get()), hand);
    rt::Point target = left ? leftHandPoint() : rightHandPoint();
    item->setPosition(item->x() + target.x - h.x, item->y() + target.y - h.y);
}

// --- reach ---

void Person::onMoveCheck(core::MessageData& data) {
    auto* check = dynamic_cast<vo::MoveCheckData*>(&data);
    rt::DisplayObject* view = check ? check->view.get() : nullptr;
    if (!view || !inited_ || !isOnStage() || !parent()) return;
    // A person shown in the panel does not reach for things.
    if (auto* pp = parent()->parent(); pp && pp->className() == PANEL_CLASS) return;
    rt::Rect own = getBounds(this);
    // Widened on both sides, so the arms begin to reach shortly before the item touches the
    // figure. Once it is outside this area both arms go down.
    own.x -= REACH_WIDEN;
    own.width += 2 * REACH_WIDEN;
    rt::Rect item = view->getBounds(this);
    if (!own.intersects(item)) {
        setLeftArmRotation(0);
        setRightArmRotation(0);
        return;
    }
    // The arm aims at the middle of the item's bottom edge, and the side of the person's origin on
    // which that point lies chooses the arm.
    rt::Point foot{item.x + item.width / 2, item.bottom()};
    bool left = foot.x < 0;
    rt::Point bodyPos = posOf(body_.get());
    rt::Point arm = posOf(bodyParts_[left ? PART_LEFT_ARM : PART_RIGHT_ARM].get());
    rt::Point pivot{arm.x + bodyPos.x, arm.y + bodyPos.y};
    // As y grows downwards, 90 degrees points straight down. On the left an angle of 150 gives 150
    // - 125 = 25. On the right 30 gives 30 - 58 = -28, and 0 gives -58, which is held at -55.
    double angle = std::atan2(foot.y - pivot.y, foot.x - pivot.x) * 180 / std::numbers::pi;
    if (left)
        setLeftArmRotation(std::clamp(angle - 125, 0.0, 50.0));
    else
        setRightArmRotation(std::clamp(angle - 58, -55.0, 0.0));
}

// --- taking off worn hat and glasses ---

void Person::onHatDown(rt::Event& e) {
    takeOffWorn(e, true);
}

void Person::onGlassesDown(rt::Event& e) {
    takeOffWorn(e, false);
}

void Person::takeOffWorn(rt::Event& e, bool hat) {
    std::shared_ptr<InteractiveObj> item =
        hat ? std::static_pointer_cast<InteractiveObj>(lastHat) : std::static_pointer_cast<InteractiveObj>(lastGlass);
    // Nothing worn: the press picks up the person as usual.
    if (!item) return;
    // Without this the same press would also pick up the person.
    e.stopPropagation();
    auto keep = keepAlive();
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK");
    rt::Point pt = stagePoint(e);
    showLastFrame(hat ? hatView_.get() : glassesView_.get());
    rt::Point local = globalToLocal(pt);
    item->setPosition(local.x, local.y);
    // The item has had no place in the display while worn, so it is put under the pointer as a
    // child of the person before its drag starts. The local pointer keeps it alive when lastHat or
    // lastGlass is reset.
    addChild(item);
    if (hat) {
        lastHat.reset();
        hatPos_.reset();
    } else {
        lastGlass.reset();
        glassPos_.reset();
    }
    item->startDragFrom(e);
}

// --- drops ---

bool Person::canAcceptItem(const vo::TouchedPointItem& record) {
    auto* item = dynamic_cast<InteractiveObj*>(record.view.get());
    if (!item) return false;
    rt::Rect own = getBounds(this);
    // A hat only has to overlap the person, as it is often let go above the head. Most other items
    // need their centre inside the bounds.
    if (item->type == Constant::TYPE_HAT) return own.intersects(item->getValidRect(this));
    if (isHolderType(item->type)) {
        if (auto holder = item->getChildByName("holder")) {
            rt::Point h = mapPoint(item, posOf(holder.get()), this);
            // Items with a holder are judged by that point alone, however large they are: a holder
            // at (-140, -100) is accepted, one at (-160, -100) is not. Without a holder the centre
            // test below decides.
            return std::abs(h.x) < HOLDER_MAX_X && h.y > HOLDER_MIN_Y && h.y < HOLDER_MAX_Y;
        }
        log(this, "holder missing", item->className());
    }
    return own.contains(centreOf(item->getValidRect(this)));
}

void Person::addWorn(InteractiveObj* item, const std::optional<rt::Point>& at) {
    rt::Point p = at.value_or(rt::Point{0, 0});
    item->setPosition(p.x, p.y);
    // A worn item has no parent, so it must be back in the display before it can move away or be
    // released. Without a recorded place it appears at the person's origin.
    if (auto self = item->keepAlive()) addChild(std::static_pointer_cast<rt::DisplayObject>(self));
}

void Person::giveBack(InteractiveObj* item) {
    // A move of no distance that ends in a release. Until it ends the item stays in its container,
    // unlike with releaseNow, which releases it within the call.
    if (item) item->moveByAndRelease({0, 0}, this);
}

void Person::releaseNow(InteractiveObj* item) {
    if (item) item->releaseSelf(this);
}

void Person::handleDrop(const vo::TouchedPointItem& record) {
    rt::DisplayObjectPtr view = record.view.lock();
    auto* item = dynamic_cast<InteractiveObj*>(view.get());
    if (!item) {
        log(this, "drop without an item");
        return;
    }
    auto keep = keepAlive();
    // Taken before any of the attempts, because they move the item to other parents.
    rt::Rect rect = item->getValidRect(this);
    rt::Point centre = centreOf(rect);
    // Each attempt returns false without taking the item if it does not fit, and the next one is
    // tried. Glasses let go too low, for example, may therefore end up in a hand.
    if (item->type == Constant::TYPE_CLOTHE && dropCloth(item, centre)) return;
    if (item->type == Constant::TYPE_GLASS && dropGlass(item, centre)) return;
    if (item->type == Constant::TYPE_HAT && dropHat(item, centre)) return;
    if (isHolderType(item->type) && dropByHolder(item)) return;
    if (dropAtMouth(item, centre)) return;
    if (rect.bottom() > HAND_BOTTOM_LIMIT)
        dropInHand(item, rect, centre);
    else
        dropOnHead(item);
}

bool Person::dropCloth(InteractiveObj* item, const rt::Point& centre) {
    auto dropped = std::dynamic_pointer_cast<Cloth>(item->keepAlive());
    rt::MovieClip* view = clothes_.get();
    if (!dropped || !view) return false;
    rt::Point at = posOf(view);
    if (rt::Point::distance(centre, at) >= DRESS_DISTANCE) return false;
    std::shared_ptr<Cloth> previous = lastCloth;
    // Until a cloth has been dropped, the worn one exists only as a frame of the view. An item is
    // made for it here, so that there is always a cloth to slide off.
    if (!previous) {
        previous = std::make_shared<Cloth>();
        previous->selectFrame(cloth_);
    }
    previous->setPosition(at.x, at.y);
    addChild(previous);
    previous->moveByAndRelease({CLOTH_SLIDE, 0}, this);
    lastCloth = dropped;
    dropped->stopMove();
    // From here the cloth is shown by the view's frame. lastCloth keeps the item itself, to be put
    // back in the display when the next cloth replaces it.
    if (auto* p = dropped->parent()) p->removeChild(dropped.get());
    setCloth(dropped->clothId());
    // Cloth 1 earns a medal, shown only if it has not been won before.
    if (cloth_ == 1) {
        auto rewards = ui::RewardsCollection::getInstance();
        if (rewards && !rewards->hasGot(ui::RewardsCollection::MEDAL_FUNS))
            rewards->show(ui::RewardsCollection::MEDAL_FUNS);
    }
    controller::sound::SoundCtrller::getInstance().showFx("FX_DRESS");
    return true;
}

bool Person::dropGlass(InteractiveObj* item, const rt::Point& centre) {
    auto dropped = std::dynamic_pointer_cast<Glass>(item->keepAlive());
    rt::MovieClip* view = glassesView_.get();
    // Only the height counts, since canAcceptItem has already tested the place: with the view at y
    // -150 the centre must be above -50.
    if (!dropped || !view || !(centre.y < view->y() + 100)) return false;
    // The old pair needs its recorded place, so it is sent off before glassPos_ is overwritten
    // below.
    if (auto old = lastGlass) {
        addWorn(old.get(), glassPos_);
        giveBack(old.get());
    }
    lastGlass = dropped;
    glassPos_ = posOf(view);
    dropped->stopMove();
    dropped->setPosition(glassPos_->x, glassPos_->y);
    if (auto* p = dropped->parent()) p->removeChild(dropped.get());
    view->gotoAndStop(dropped->glassId());
    return true;
}

bool Person::dropHat(InteractiveObj* item, const rt::Point& centre) {
    auto dropped = std::dynamic_pointer_cast<Hat>(item->keepAlive());
    rt::MovieClip* view = hatView_.get();
    if (!dropped || !view || !(centre.y < view->y() + 100)) return false;
    if (auto old = lastHat) {
        log(this, "remove last Hat");
        // Cleared before the old hat is released, so that code run by the release does not find it
        // still worn. The local pointer keeps it alive.
        lastHat.reset();
        addWorn(old.get(), hatPos_);
        releaseNow(old.get());
    }
    // A hat and an item resting on the head exclude each other; dropOnHead does the same from the
    // other side.
    if (auto* onHead = heldItem(topContainer.get())) releaseNow(onHead);
    lastHat = dropped;
    hatPos_ = posOf(view);
    dropped->stopMove();
    dropped->setPosition(hatPos_->x, hatPos_->y);
    if (auto* p = dropped->parent()) p->removeChild(dropped.get());
    view->gotoAndStop(dropped->hatId());
    return true;
}

bool Person::dropByHolder(InteractiveObj* item) {
    auto holder = item->getChildByName("holder");
    if (!holder) {
        log(this, "holder missing", item->className());
        return false;
    }
    rt::Point hp = posOf(holder.get());
    rt::Point h = mapPoint(item, hp, this);
    auto handPoint = [this](int part, rt::Sprite* hand, const rt::Point& p) {
        rt::DisplayObject* arm = bodyParts_[part].get();
        // Hand points are given in the arm's coordinates. If the arm clip is missing, the hand
        // container serves instead, as it has the same rotation and pivot.
        return mapPoint(arm ? arm : static_cast<rt::DisplayObject*>(hand), p, this);
    };
    rt::Point L = handPoint(PART_LEFT_ARM, leftHandContainer.get(), leftHandPoint());
    rt::Point R = handPoint(PART_RIGHT_ARM, rightHandContainer.get(), rightHandPoint());
    // The left hand is tested first and wins when both are near enough.
    bool left = rt::Point::distance(h, L) < HOLDER_DISTANCE;
    if (!left && !(rt::Point::distance(h, R) < HOLDER_DISTANCE)) return false;
    rt::Sprite* hand = left ? leftHandContainer.get() : rightHandContainer.get();
    if (auto* old = heldItem(hand); old && old != item) {
        old->setRotation(0);
        releaseNow(old);
    }
    auto self = std::static_pointer_cast<rt::DisplayObject>(item->keepAlive());
    item->stopMove();
    hand->addChild(self);
    rt::Point p = left ? leftHandPoint() : rightHandPoint();
    // Brings the holder onto the hand point for an item that is not turned: with the hand point at
    // (0, 90) and the holder at (5, -20) the item goes to (-5, 110). alignHand corrects this for
    // the arm's angle.
    item->setPosition(p.x - hp.x, p.y - hp.y);
    if (left) {
        alignHand(true);
        item->doAction(vo::ItemAction(vo::ItemAction::IN_LEFT_HAND));
    } else {
        item->doAction(vo::ItemAction(vo::ItemAction::IN_RIGHT_HAND));
        alignHand(false);
    }
    return true;
}

rt::Point Person::mouthPoint() const {
    const SkinRow* row = skinRow(skin_);
    return row ? row->mouth : SkinRow{}.mouth;
}

rt::Point Person::foodPoint() const {
    rt::DisplayObject* m = eatAni_.get();
    if (!m) return mouthPoint();
    // Food being dragged is measured against this point, below the marker, while dropAtMouth
    // measures from the skin's mouth point.
    return {m->x(), m->y() + FOOD_POINT_BELOW_MARKER};
}

bool Person::dropAtMouth(InteractiveObj* item, const rt::Point& centre) {
    // Food that is not close enough to the mouth is passed on, to be held or put on the head.
    if (!Constant::isEatable(item->type)) return false;
    if (rt::Point::distance(centre, mouthPoint()) >= MOUTH_DISTANCE) return false;
    controller::sound::SoundCtrller::getInstance().showFx("FX_EAT");
    setStatus(EAT);
    item->reborn();
    return true;
}

void Person::dropInHand(InteractiveObj* item, const rt::Rect&, const rt::Point& centre) {
    // Compares distances to the arm pivots, not to the hands themselves; at equal distance the
    // right side is taken.
    bool left = rt::Point::distance(posOf(leftHandContainer.get()), centre) <
                rt::Point::distance(posOf(rightHandContainer.get()), centre);
    rt::Sprite* hand = left ? leftHandContainer.get() : rightHandContainer.get();
    // The old item may remain in the container for a while, but heldItem looks from the top and
    // finds the new one.
    if (auto* old = heldItem(hand); old && old != item) giveBack(old);

    std::shared_ptr<InteractiveObj> held = std::static_pointer_cast<InteractiveObj>(item->keepAlive());
    // For a book, what goes into the hand is the object that create returns, so the lines below
    // use `held` and no longer `item`.
    if (dynamic_cast<IBook*>(item)) held = BookInHand::create(held);
    rt::Point p = held->parent() ? mapPoint(held->parent(), posOf(held.get()), hand) : posOf(held.get());
    held->stopMove();
    hand->addChild(held);
    held->setPosition(p.x, p.y);
    // Measured once the item is inside the hand, because the rectangle depends on the hand's
    // rotation. With its centre at (30, 40) and the hand point at (0, 90) the item moves by (-30,
    // 50).
    rt::Point c = centreOf(held->getValidRect(hand));
    rt::Point target = left ? leftHandPoint() : rightHandPoint();
    held->setPosition(held->x() + target.x - c.x, held->y() + target.y - c.y);
    held->doAction(vo::ItemAction(vo::ItemAction::IN_HAND));
}

void Person::dropOnHead(InteractiveObj* item) {
    if (auto old = lastHat) {
        lastHat.reset();
        addWorn(old.get(), hatPos_);
        // Reset only after addWorn has used it to place the old hat.
        hatPos_.reset();
        giveBack(old.get());
    }
    showLastFrame(hatView_.get());
    if (auto* onHead = heldItem(topContainer.get()); onHead && onHead != item) giveBack(onHead);
    auto self = std::static_pointer_cast<rt::DisplayObject>(item->keepAlive());
    rt::Point p = item->parent() ? mapPoint(item->parent(), posOf(item), topContainer.get()) : posOf(item);
    item->stopMove();
    topContainer->addChild(self);
    item->setPosition(p.x, p.y);
    rt::Rect r = item->getValidRect(topContainer.get());
    // Stands the item on the container's origin by the middle of its bottom edge: a rectangle from
    // x -20, 60 wide, with its bottom at 15, moves it by (-10, -15).
    item->setPosition(item->x() - (r.x + r.width / 2), item->y() - r.bottom());
}

// --- food and eyes ---

void Person::onFoodMove(core::MessageData& data) {
    auto* food = dynamic_cast<FoodMoveData*>(&data);
    if (!food) return;
    // A person who is already eating ignores food until that face ends, so one bite cannot start
    // another.
    if (!inited_ || !isOnStage() || !dropsearch::branchVisible(this) || status_ == EAT) return;
    auto keep = keepAlive();
    rt::DisplayObjectPtr obj = food->obj.lock();
    // A message without an object means that no food is being moved any more, and a waiting person
    // goes back to normal.
    if (!obj) {
        if (status_ == WAIT_EAT) eyePointTo(std::nullopt);
        return;
    }
    auto* asItem = dynamic_cast<InteractiveObj*>(obj.get());
    rt::Point c = centreOf(asItem ? asItem->getValidRect(this) : obj->getBounds(this));
    double d = rt::Point::distance(c, foodPoint());
    // Three zones around the food point: beyond this distance a waiting person gives up, below
    // FOOD_EAT_DISTANCE it eats, and in between it waits with its eyes on the food.
    if (d > FOOD_WAIT_DISTANCE) {
        if (status_ == WAIT_EAT) {
            if (auto* m = mouth_.get()) m->reset();
            setStatus(NORMAL);
            eyePointTo(std::nullopt);
        }
        return;
    }
    if (d < FOOD_EAT_DISTANCE) {
        // Must come before setStatus(EAT), because resetting the eyes also sets the face to
        // NORMAL. If the food turns out not to be edible now, NORMAL is what remains.
        eyePointTo(std::nullopt);
        // Tells the listeners on the food channel, a little later, that the food is gone, so that
        // others who were waiting for it stop.
        rt::DelayedCall::call(
            NULL_FOOD_DELAY_S, [] { FoodMoveData::send(nullptr); }, this);
        if (auto* drink = dynamic_cast<IDrinkable*>(obj.get())) {
            drink->doDrink();
            setStatus(EAT);
        } else if (auto* eatable = dynamic_cast<IEatable*>(obj.get()); eatable && eatable->canEat()) {
            eatable->doEat();
            controller::sound::SoundCtrller::getInstance().showFx("FX_EAT");
            setStatus(EAT);
        }
        return;
    }
    if (status_ != WAIT_EAT) setStatus(WAIT_EAT);
    // Tested again because the mouth may have ended the wait inside setStatus; the eyes should
    // then stay at rest.
    if (status_ == WAIT_EAT) eyePointTo(localToGlobal(c));
}

void Person::eyePointTo(const std::optional<rt::Point>& stagePt) {
    rt::MovieClip* face = eat_.get();
    auto eye = face ? face->getChild<rt::MovieClip>("eye" + std::to_string(skin_) + "_1") : nullptr;
    auto leftBall = eye ? eye->getChildByName("leftBall") : nullptr;
    auto rightBall = eye ? eye->getChildByName("rightBall") : nullptr;
    EyePos geo = defaultEyePos();
    // Without a point the eyeballs go back to rest, the eye clip plays again and the face becomes
    // NORMAL, whatever it was before. Callers that want another face must set it afterwards.
    if (!stagePt) {
        if (leftBall) leftBall->setPosition(geo.leftRest.x, geo.leftRest.y);
        if (rightBall) rightBall->setPosition(geo.rightRest.x, geo.rightRest.y);
        if (eye) eye->play();
        setStatus(NORMAL);
        return;
    }
    if (!eye) return;
    // The eye's own animation is held still while the eyeballs are placed by hand.
    eye->gotoAndStop(1);
    rt::Point target = eye->globalToLocal(*stagePt);
    auto place = [&](rt::DisplayObject* ball, const rt::Point& centre) {
        if (!ball) return;
        double dx = target.x - centre.x, dy = target.y - centre.y;
        double d = std::hypot(dx, dy);
        // On the centre itself there is no direction to look in.
        if (!(d > 0)) {
            ball->setPosition(centre.x, centre.y);
            return;
        }
        // Keeps the ball within the radius around its centre. With a radius of 10, a target 8 away
        // is met exactly, one 250 away moves the ball 5 and one 600 away the full 10, in the
        // direction of the target.
        double offset = d <= geo.radius ? d : std::min(1.0, d / 500) * geo.radius;
        ball->setPosition(centre.x + dx / d * offset, centre.y + dy / d * offset);
    };
    place(leftBall.get(), geo.leftCenter);
    place(rightBall.get(), geo.rightCenter);
}

}  // namespace ui::base
