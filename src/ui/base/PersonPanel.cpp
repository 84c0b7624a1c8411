/*
 * Runs the panel's row of persons: sliding it, pulling a person out into a drag, taking one back
 * and carrying everyone over a scene change. The child list of personList_ says who is in the row,
 * while persons_ holds the matching slots from left to right and is rebuilt from the children by
 * layoutRow. Adding or removing a person queues relative movements in movedArr_; the ticker works
 * them off, then edgeCheck may correct where the row rests. saveInfo can replace persons outside
 * the row with placeholders, which initWithInfo later swaps back, so the two calls belong
 * together.
 */
#include "ui/base/PersonPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "LogApp.h"
#include "MouseTouch.h"
#include "controller/GDTController.h"
#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "events/DragEvent.h"
#include "events/ExEvent.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "rt/display/Stage.h"
#include "rt/input/PointerEvent.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/time/Clock.h"
#include "rt/time/Random.h"
#include "ui/base/BaseFloor.h"
#include "ui/base/Person.h"
#include "vo/Constant.h"
#include "vo/GameData.h"
#include "vo/ItemAction.h"

namespace ui::base {

namespace {

constexpr double W = 2 * HolderVo::SIDE;  // one slot

std::shared_ptr<Person> makePerson(int n) {
    std::shared_ptr<Person> person;
    // The result stays null both when the name is not registered and when the created object is
    // not a Person, so one fallback serves both cases.
    if (auto obj = rt::ClassRegistry::tryCreate("ui.base.SmallPerson")) person = std::dynamic_pointer_cast<Person>(obj);
    if (!person) {
        log("ui.base.PersonPanel", "ui.base.SmallPerson is not a registered person class; person without art", n);
        person = std::make_shared<Person>();
    }
    person->setName("person" + std::to_string(n));
    return person;
}

// A position in another object's coordinates; as it is when the object has no parent.
rt::Point positionIn(const rt::DisplayObject& obj, const rt::DisplayObject& space) {
    rt::Point p{obj.x(), obj.y()};
    if (!obj.parent()) return p;
    return space.globalToLocal(obj.parent()->localToGlobal(p));
}

void tell(Person& person, const vo::ItemAction& action) {
    person.doAction(action);
}

}  // namespace

std::shared_ptr<PersonPanel> PersonPanel::getInstance() {
    // Lives for the run with its persons; never destroyed, so exit order cannot matter.
    static auto* instance = new std::shared_ptr<PersonPanel>(std::make_shared<PersonPanel>());
    return *instance;
}

PersonPanel::PersonPanel() : rt::MovieClip("ui.base.PersonPanel") {
    findChildren();
    for (int n = 1; n <= PERSONS; ++n) personRefs_.push_back(makePerson(n));
    setY(HIDE_Y);
    showFrame(1);
    // The row stays hidden until layoutRow has given the persons their places, since the screen
    // width is not known before the panel reaches the stage.
    personList_->setVisible(false);
    // Persons 1 and 6 start at their counters in the hall.
    for (int n : {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13}) personList_->addChild(personRefs_[n - 1]);
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &PersonPanel::onAddedToStage);
}

// The ticker and the stage hold registrations to this object's methods, so both are taken back
// before it goes.
PersonPanel::~PersonPanel() {
    stopRowMove();
    stopStageListening();
}

// Missing art is replaced by empty objects, because the other methods use btn_ and personList_
// without a null check. The substitute row goes to index 0, behind the button.
void PersonPanel::findChildren() {
    btn_ = getChild<rt::MovieClip>("btn");
    if (!btn_) {
        log(this, "no btn in the panel art; an empty button");
        btn_ = std::make_shared<rt::MovieClip>();
        btn_->setName("btn");
        addChild(btn_);
    }
    personList_ = getChild<rt::Container>("personList");
    if (!personList_) {
        log(this, "no personList in the panel art; an empty row");
        personList_ = std::make_shared<rt::Sprite>();
        personList_->setName("personList");
        addChildAt(personList_, 0);
    }
    // Presses on row persons reach the panel, never the persons' own press
    // handling: the panel finds the pressed person by position.
    personList_->setMouseChildren(false);
}

void PersonPanel::onAddedToStage(rt::Event& e) {
    // Runs once for the panel's own arrival; a later return to the stage must not register the
    // listeners again.
    if (e.target() != this || measured_) return;
    measured_ = true;
    MouseTouch::addEventListener(this, rt::PointerEvent::MOUSE_DOWN, this, &PersonPanel::onPress);
    MouseTouch::addEventListener(btn_.get(), rt::PointerEvent::CLICK, this, &PersonPanel::onButtonTap);
    auto& screen = controller::ScreenSolution::getInstance();
    rt::Point tl = screen.getTopLeft(this);
    rt::Point br = screen.getBottomRight(this);
    leftX_ = tl.x;
    screenWidth_ = br.x - tl.x;
    // Row coordinates now start at the left screen edge: x 0 is that edge and screenWidth_ the
    // right one. All the layout sums below rely on this.
    personList_->setX(leftX_);
    scheduleLayout();
}

// --- persons -----------------------------------------------------------

std::shared_ptr<Person> PersonPanel::getPerson(int n) const {
    if (n < 1 || n > PERSONS) {
        log(this, "getPerson: no person", n);
        return nullptr;
    }
    return personRefs_[n - 1];
}

bool PersonPanel::isIdle() const {
    return rt::nowMs() - lastActive_ > IDLE_MS;
}

// Asks the display list, not persons_, because a drag listener can take a person out of the row
// while its slot still exists.
bool PersonPanel::inRow(const Person* person) const {
    return person && person->parent() == personList_.get();
}

// Needs at least one slot, as does rowRight. Both use the persons' present x, not targetX, so the
// result changes while the row moves.
double PersonPanel::rowLeft() const {
    return persons_.front().view->x() - persons_.front().leftOffset;
}

double PersonPanel::rowRight() const {
    return persons_.back().view->x() + persons_.back().rightOffset;
}

// --- layout --------------------------------------------------------------

void PersonPanel::scheduleLayout() {
    // Several requests before the next frame end in one layout.
    if (layoutPending_) return;
    layoutPending_ = true;
    addEventListener(rt::Event::ENTER_FRAME, this, &PersonPanel::onLayoutFrame);
}

void PersonPanel::onLayoutFrame(rt::Event&) {
    removeEventListener(rt::Event::ENTER_FRAME, this, &PersonPanel::onLayoutFrame);
    layoutPending_ = false;
    layoutRow();
}

// Builds the slots in child order and sets both coordinates, so whatever position a person had
// before is overwritten.
void PersonPanel::layoutRow() {
    persons_.clear();
    personWidths_ = 0;
    for (auto& child : personList_->children()) {
        auto person = std::dynamic_pointer_cast<Person>(child);
        if (!person) continue;
        // The same y that tweenPersonsY uses for a closed panel; opening then moves each person by
        // its own height.
        person->setY(ROW_Y + person->height());
        persons_.push_back({person});
        personWidths_ += persons_.back().width();
    }
    // Centres the whole row. With a screen of 1000 and widths of 600 the first left edge is 200;
    // with widths of 1400 it is -200, so both ends overhang equally.
    double edge = (screenWidth_ - personWidths_) / 2;
    for (auto& slot : persons_) {
        slot.targetX = edge + slot.leftOffset;
        slot.view->setX(slot.targetX);
        edge += slot.width();
    }
    personList_->setVisible(true);
}

// A movement of every row person to a fresh centred layout, replacing the queue.
void PersonPanel::moveToCentre() {
    movedArr_.clear();
    double edge = (screenWidth_ - personWidths_) / 2;
    for (auto& slot : persons_) {
        slot.targetX = edge + slot.leftOffset;
        // The distance is measured from where the person stands now, so a movement cut short by
        // clearing the queue is included in the new one.
        movedArr_.push_back({slot.view, slot.targetX - slot.view->x()});
        edge += slot.width();
    }
}

// --- pointer ------------------------------------------------------------

rt::Point PersonPanel::panelPoint(const rt::Event& e) const {
    auto* p = dynamic_cast<const rt::PointerEvent*>(&e);
    if (!p) return {};
    return globalToLocal({p->stageX, p->stageY});
}

std::shared_ptr<Person> PersonPanel::personAt(const rt::Point& panelPt) const {
    // Where bounds overlap, the person further left in slot order wins. A slot whose person has
    // already left the row is skipped.
    for (auto& slot : persons_) {
        if (!inRow(slot.view.get())) continue;
        if (slot.view->getBounds(this).contains(panelPt)) return slot.view;
    }
    return nullptr;
}

void PersonPanel::onPress(rt::Event& e) {
    // A row still closing a gap lets the press through to the scene behind.
    if (!movedArr_.empty()) return;
    lastActive_ = rt::nowMs();
    e.stopPropagation();
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK");
    rt::Point pt = panelPoint(e);
    auto record = std::make_shared<vo::TouchedPointItem>();
    record->touchedId = MouseTouch::getTouchID(e);
    record->touchedPoint = pt;
    record->curPoint = pt;
    auto person = personAt(pt);
    if (person) {
        record->view = person.get();
        tell(*person, vo::ItemAction(vo::ItemAction::SELECTED));
        // A second finger on a person already held gets no record, so its moves are ignored and
        // only the first finger can pull or slide.
        for (auto& other : touchedArr_)
            if (other->view.lock().get() == person.get()) return;
    }
    touchedArr_.push_back(record);
    // A press beside the persons slides from the start. A press on a person stays undecided until
    // onMove sees which way it goes.
    if (!slideItem_ && !person) slideItem_ = record;
    // Moves and the release are heard on the stage, so they still arrive when the finger leaves
    // the panel. stageListening_ also serves as the flag against registering twice.
    if (touchedArr_.size() == 1 && !stageListening_.lock()) {
        rt::EventDispatcher* st = stage();
        if (!st) st = vo::GameData::stage.get();
        stageListening_ = st;
        MouseTouch::addEventListener(st, rt::PointerEvent::MOUSE_MOVE, this, &PersonPanel::onMove);
        MouseTouch::addEventListener(st, rt::PointerEvent::MOUSE_UP, this, &PersonPanel::onRelease);
    }
}

void PersonPanel::onMove(rt::Event& e) {
    int id = MouseTouch::getTouchID(e);
    // Searches from the newest record back, so a reused touch id finds the latest press.
    auto it = std::find_if(touchedArr_.rbegin(), touchedArr_.rend(), [id](auto& r) { return r->touchedId == id; });
    if (it == touchedArr_.rend()) return;
    auto record = *it;
    lastActive_ = rt::nowMs();
    rt::Point pt = panelPoint(e);
    // While one finger slides the row, the moves of the others are ignored and no person can be
    // pulled out.
    if (slideItem_) {
        if (record != slideItem_) return;
        slide(pt.x - record->curPoint.x);
        record->curPoint.x = pt.x;
        return;
    }
    double dx = pt.x - record->touchedPoint.x;
    double dy = pt.y - record->touchedPoint.y;
    // Distances count from the press point, and the vertical one is tested first: a move beyond
    // the limit both ways pulls the person out.
    if (std::abs(dy) > PULL_DISTANCE && record->view.lock()) {
        auto* p = dynamic_cast<rt::PointerEvent*>(&e);
        pullOut(record, p ? rt::Point{p->stageX, p->stageY} : localToGlobal(pt));
    } else if (std::abs(dx) > PULL_DISTANCE) {
        // curPoint is still the press point here, so the next move catches up. Pressed at x 100
        // and next seen at 135, the row slides by 35 at once.
        slideItem_ = record;
    }
}

// The record is erased from touchedArr_ first, which ends the panel's tracking of this finger. The
// argument must therefore not refer to an element of that vector; onMove passes its own copy.
void PersonPanel::pullOut(const std::shared_ptr<vo::TouchedPointItem>& record, const rt::Point& stagePt) {
    auto person = std::dynamic_pointer_cast<Person>(record->view.lock());
    touchedArr_.erase(std::remove(touchedArr_.begin(), touchedArr_.end(), record), touchedArr_.end());
    if (!person) return;
    // From here on curPoint is in stage coordinates; until now it was in the panel's.
    record->curPoint = stagePt;
    dispatchEvent(events::DragEvent(events::DragEvent::DRAG_START, nullptr, record));
    person->introSelf();
    // A listener takes the drag over by moving the person to another parent during the dispatch.
    // The slot is given up only after that has happened.
    if (inRow(person.get())) {
        // Nobody took the drag over: the person stays where it stands.
        log(this, "drag_start not taken; person stays in the row", person->name());
        return;
    }
    removeFromRow(person.get());
}

void PersonPanel::slide(double dx) {
    if (persons_.empty()) return;
    // A step that would leave a gap at either screen edge is scaled as a whole, not just the part
    // past the edge. A row narrower than the screen meets one of the two conditions wherever it
    // stands.
    if (rowLeft() + dx > 0 || rowRight() + dx < screenWidth_) dx *= RUBBER;
    for (auto& slot : persons_) {
        slot.view->setX(slot.view->x() + dx);
        // targetX follows the finger, because handlePerson compares against it to find the
        // insertion place.
        slot.targetX = slot.view->x();
    }
}

void PersonPanel::onRelease(rt::Event& e) {
    int id = MouseTouch::getTouchID(e);
    auto it = std::find_if(touchedArr_.rbegin(), touchedArr_.rend(), [id](auto& r) { return r->touchedId == id; });
    if (it != touchedArr_.rend()) {
        auto record = *it;
        // Turns the reverse iterator into the forward one for the same element, as erase needs.
        touchedArr_.erase(std::next(it).base());
        if (record == slideItem_) slideItem_.reset();
        if (auto person = std::dynamic_pointer_cast<Person>(record->view.lock()))
            tell(*person, vo::ItemAction(vo::ItemAction::RELEASED));
    }
    // Allows one new edge check. If the row is still moving, onRowTick makes it when the queue
    // runs empty.
    autoAdjusted_ = false;
    if (!touchedArr_.empty()) return;
    // Also reached by the release of a finger whose person was pulled out: it has no record, but
    // ends the listening once no other finger is left.
    stopStageListening();
    if (movedArr_.empty()) edgeCheck();
}

void PersonPanel::stopStageListening() {
    if (auto st = stageListening_.lock()) {
        MouseTouch::removeEventListener(st.get(), rt::PointerEvent::MOUSE_MOVE, this, &PersonPanel::onMove);
        MouseTouch::removeEventListener(st.get(), rt::PointerEvent::MOUSE_UP, this, &PersonPanel::onRelease);
    }
    stageListening_ = {};
}

// --- opening and closing ------------------------------------------------

void PersonPanel::showFrame(int frame) {
    // Doubles as the open state: 1 closed, 2 open. The tweens change it when they complete, so a
    // tap during opening starts opening again, and one during closing closes again.
    shownFrame_ = frame;
    btn_->gotoAndStop(frame);
}

void PersonPanel::tweenPersonsY(bool open) {
    for (auto& child : personList_->children()) {
        auto* person = dynamic_cast<Person*>(child.get());
        if (!person) continue;
        // A delayed tween of an earlier tap would otherwise take y back when it starts.
        rt::Tween::killProperties(person, {"y"});
        double y = open ? ROW_Y : ROW_Y + person->height();
        // Each person gets its own random delay, so they do not all move together.
        rt::Tween::to(person, PERSON_SECONDS, {{"y", y}}, {.delay = rt::random01() * PERSON_MAX_DELAY});
    }
}

void PersonPanel::onButtonTap(rt::Event&) {
    rt::Tween::killProperties(this, {"y"});
    lastActive_ = rt::nowMs();
    // Opening and closing taps both count towards the advertisement.
    ++clickCount_;
    LogApp::getInstance().logEvent("人物按钮");
    if (clickCount_ >= TAPS_PER_AD) {
        controller::GDTController::getInstance().showInterstitial();
        clickCount_ = 0;
    }
    if (shownFrame_ == 1)
        openPanel();
    else
        closePanel();
}

void PersonPanel::openPanel() {
    controller::sound::SoundCtrller::getInstance().showFx("FX_OPEN_PANEL");
    tweenPersonsY(true);
    dispatchEvent(events::ExEvent(PANEL_MOVE, -1));
    // The callback holds a weak reference, so a pending tween neither keeps the panel alive nor
    // calls into a destroyed one.
    rt::Weak<PersonPanel> self(this);
    rt::Tween::to(this, OPEN_SECONDS, {{"y", SHOW_Y}}, {.onComplete = [self] {
                      if (auto p = self.lock()) p->showFrame(2);
                  }});
}

void PersonPanel::closePanel() {
    rt::Tween::killProperties(this, {"y"});
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLOSE_PANEL");
    tweenPersonsY(false);
    rt::Weak<PersonPanel> self(this);
    rt::Tween::to(this, CLOSE_SECONDS, {{"y", HIDE_Y}}, {.onComplete = [self] {
                      if (auto p = self.lock()) p->showFrame(1);
                  }});
    dispatchEvent(events::ExEvent(PANEL_MOVE, 1));
}

// --- taking and giving persons -------------------------------------------

bool PersonPanel::dropSlot(const Person* person) {
    // Queued movements go together with the slot; otherwise the ticker would keep shifting a
    // person that now stands elsewhere.
    movedArr_.erase(std::remove_if(movedArr_.begin(), movedArr_.end(),
                                   [person](const Movement& m) { return m.person.get() == person; }),
                    movedArr_.end());
    auto it = std::find_if(persons_.begin(), persons_.end(), [person](auto& s) { return s.view.get() == person; });
    if (it == persons_.end()) return false;
    // The width must be read before erase makes the iterator invalid.
    personWidths_ -= it->width();
    persons_.erase(it);
    return true;
}

// Returns false when the item was not taken. With force, the open state and the drop height are
// not checked, which lets saveInfo put persons back into a closed panel.
bool PersonPanel::handlePerson(const rt::DisplayObjectPtr& item, bool force) {
    auto person = std::dynamic_pointer_cast<Person>(item);
    if (!person) {
        log(this, "handlePerson: not a person", item ? item->className() : std::string("null"));
        return false;
    }
    if (!force) {
        if (shownFrame_ != 2) return false;
        if (positionIn(*person, *this).y < DROP_TOP) return false;
    }
    // Taken before the person changes parent, since its coordinates would mean something else
    // afterwards.
    rt::Point at = positionIn(*person, *personList_);
    // A person already in the row gives up its old slot first.
    if (inRow(person.get())) dropSlot(person.get());
    // The first slot whose target lies to the right, or the end. With targets 100, 300 and 500, a
    // person dropped at 340 gets index 2.
    size_t index =
        std::find_if(persons_.begin(), persons_.end(), [&](auto& s) { return s.targetX > at.x; }) - persons_.begin();
    tell(*person, vo::ItemAction(vo::ItemAction::IN_PANEL));
    personList_->addChild(person);
    person->setPosition(at.x, ROW_Y);
    // The new slot has the fixed width W rather than a measured one, and the same W is added to
    // the total so that dropSlot can subtract it again.
    persons_.insert(persons_.begin() + static_cast<long>(index),
                    HolderVo{person, HolderVo::SIDE, HolderVo::SIDE, at.x});
    personWidths_ += W;
    // A lone person goes to the centre at once, without a movement.
    if (persons_.size() == 1) {
        personWidths_ = W;
        persons_[0].targetX = screenWidth_ / 2;
        person->setX(screenWidth_ / 2);
    } else if (personWidths_ <= screenWidth_) {
        moveToCentre();
    } else {
        // The row is wider than the screen, so the neighbours part by half a slot each. With W at
        // 100 and neighbours at 300 and 400, these go to 250 and 450 and the new person to 350.
        for (size_t i = 0; i < persons_.size(); ++i) {
            if (i == index) continue;
            double d = i < index ? -W / 2 : W / 2;
            persons_[i].targetX += d;
            // Movements are relative and added to those already queued. A person may have several
            // and ends at their sum.
            movedArr_.push_back({persons_[i].view, d});
        }
        HolderVo& slot = persons_[index];
        // The last slot has no right neighbour and is placed from the left one, which exists
        // because the row holds at least two here.
        slot.targetX = index + 1 < persons_.size() ? persons_[index + 1].targetX - W : persons_[index - 1].targetX + W;
        movedArr_.push_back({person, slot.targetX - person->x()});
    }
    startRowMove();
    return true;
}

void PersonPanel::addPerson(const rt::DisplayObjectPtr& person) {
    handlePerson(person, true);
}

void PersonPanel::removeFromRow(const Person* person) {
    auto it = std::find_if(persons_.begin(), persons_.end(), [person](auto& s) { return s.view.get() == person; });
    if (it == persons_.end()) return;
    // After the erase, slots below this index stood left of the gap and those from it on stood to
    // the right.
    size_t gap = static_cast<size_t>(it - persons_.begin());
    dropSlot(person);
    if (persons_.empty()) return;
    if (personWidths_ <= screenWidth_) {
        moveToCentre();
    } else {
        // How far each end of the row reaches past its margin, and so how much it can give while
        // the gap closes.
        double l = MARGIN - rowLeft();
        double r = rowRight() - (screenWidth_ - MARGIN);
        double before, after;
        // In each branch before minus after is W, so the gap closes fully. With W at 100 and l at
        // 20, the left part moves by 20 to end at the margin and the right part by -80; with r at
        // 30 instead, they move by 70 and -30.
        if (l >= W / 2 && r >= W / 2) {
            before = W / 2;
            after = -W / 2;
        } else if (l < W / 2) {
            before = l;
            after = -(W - l);
        } else {
            before = W - r;
            after = -r;
        }
        for (size_t i = 0; i < persons_.size(); ++i) {
            double d = i < gap ? before : after;
            persons_[i].targetX += d;
            movedArr_.push_back({persons_[i].view, d});
        }
    }
    startRowMove();
}

// --- row movement -------------------------------------------------------

void PersonPanel::startRowMove() {
    if (tickListening_) return;
    tickListening_ = true;
    core::Ticker::getInstance().addListener(&PersonPanel::onRowTick, this);
}

void PersonPanel::stopRowMove() {
    if (!tickListening_) return;
    tickListening_ = false;
    core::Ticker::getInstance().removeListener(&PersonPanel::onRowTick, this);
}

void PersonPanel::onRowTick(core::TickInfo& info) {
    // Ignores a tick that still arrives after the movement was stopped.
    if (!tickListening_) return;
    double step = vo::Constant::PERSON_ALIGN_SPEED * info.dt;
    for (auto it = movedArr_.begin(); it != movedArr_.end();) {
        // The last part is made in one exact move, so nobody overshoots: a distance of 25 with a
        // step of 10 goes 10, 10, 5.
        if (std::abs(it->dx) <= step) {
            it->person->setX(it->person->x() + it->dx);
            it = movedArr_.erase(it);
        } else {
            double d = it->dx > 0 ? step : -step;
            it->person->setX(it->person->x() + d);
            it->dx -= d;
            ++it;
        }
    }
    if (!movedArr_.empty()) return;
    // Stopping comes before the check, because edgeCheck may start a new movement that a later
    // stop would cancel.
    stopRowMove();
    if (!autoAdjusted_) edgeCheck();
}

void PersonPanel::edgeCheck() {
    // Set before any shift is queued, so the end of the correction itself does not trigger another
    // check.
    autoAdjusted_ = true;
    if (persons_.empty()) return;
    double left = rowLeft(), right = rowRight();
    double shift = 0;
    // A row narrower than the screen is centred: with a screen of 1000, widths of 600 and the left
    // end at 100, the shift is 100. A wider row is moved only when an end has come inside its
    // margin.
    if (personWidths_ < screenWidth_)
        shift = screenWidth_ / 2 - (left + personWidths_ / 2);
    else if (left > MARGIN)
        shift = MARGIN - left;
    else if (right + MARGIN < screenWidth_)
        shift = screenWidth_ - MARGIN - right;
    if (std::abs(shift) > ADJUST_MIN) {
        movedArr_.clear();
        for (auto& slot : persons_) {
            slot.targetX = slot.view->x() + shift;
            movedArr_.push_back({slot.view, shift});
        }
        startRowMove();
    } else {
        // Too small a shift is not worth a movement; the persons stay and their targets are set to
        // where they stand.
        for (auto& slot : persons_) slot.targetX = slot.view->x();
    }
}

// --- scene changes ------------------------------------------------------

vo::PersonPanelInfo PersonPanel::saveInfo() {
    // A person still in the drag layer has no place in the scene being left.
    if (auto dragLayer = vo::GameData::dragLayer.lock()) {
        // Done before the row is recorded, so that these persons are saved as part of it.
        for (auto& person : personRefs_) {
            if (person->parent() != dragLayer.get()) continue;
            log(this, "saveInfo: person still dragged; put into the row", person->name());
            addPerson(person);
        }
    }
    vo::PersonPanelInfo info;
    for (auto& child : personList_->children())
        if (auto person = std::dynamic_pointer_cast<Person>(child))
            info.cur.push_back({person, person->x(), person->y()});
    for (auto& person : personRefs_) {
        if (inRow(person.get())) continue;
        vo::PersonPanelInfo::Other other;
        other.view = person;
        other.visible = person->visible();
        other.status = person->status();
        other.isOnRope = person->isOnRope;
        other.isSit = person->isSit;
        // A person without a parent, or in a layer directly under a floor, is saved by its scene
        // record. Under other parents, a placeholder marks its place instead.
        rt::Container* parent = person->parent();
        if (!parent || dynamic_cast<BaseFloor*>(parent->parent())) {
            if (auto rec = person->getSceneInfo()) other.sinfo = rec->clone();
        } else {
            auto holder = std::make_shared<rt::Sprite>();
            holder->setName("holder");
            holder->setPosition(person->x(), person->y());
            // The placeholder goes in at the person's index before the person is removed, so it
            // ends at the same depth. initWithInfo makes the exchange in the opposite direction.
            parent->addChildAt(holder, parent->getChildIndex(person.get()));
            parent->removeChild(person.get());
            other.holder = holder;
        }
        info.others.push_back(std::move(other));
    }
    return info;
}

// Makes no slot: persons_ lacks this person until the scheduled layout runs.
void PersonPanel::putInRow(const std::shared_ptr<Person>& person) {
    person->setVisible(true);
    tell(*person, vo::ItemAction(vo::ItemAction::IN_PANEL));
    personList_->addChild(person);
}

// Null info puts everyone into the row except those in leaveOut, who are not touched beyond being
// removed from the row if they were in it.
void PersonPanel::initWithInfo(const vo::PersonPanelInfo* info, const std::vector<rt::DisplayObjectPtr>& leaveOut) {
    auto excluded = [&leaveOut](const Person* p) {
        return std::any_of(leaveOut.begin(), leaveOut.end(), [p](auto& o) { return o.get() == p; });
    };
    rt::Tween::killProperties(this, {"y"});
    showFrame(1);
    setY(HIDE_Y);
    // The rebuilt row is laid out afresh: queued movements and presses on the old row end here.
    movedArr_.clear();
    stopRowMove();
    // The stage listeners may remain; the next release finds no record and takes them off.
    touchedArr_.clear();
    slideItem_.reset();
    // Must come before removeChildren, as the persons are reached through the child list. A
    // delayed y tween would otherwise disturb the new layout.
    for (auto& child : personList_->children()) rt::Tween::killProperties(child.get(), {"y"});
    personList_->removeChildren();
    persons_.clear();
    personWidths_ = 0;

    if (!info) {
        for (auto& person : personRefs_)
            if (!excluded(person.get())) putInRow(person);
        scheduleLayout();
        return;
    }
    // What survives from the saved row is its order, which becomes the child order; layoutRow sets
    // new positions.
    for (auto& cur : info->cur) {
        if (!cur.view || excluded(cur.view.get())) continue;
        cur.view->setPosition(cur.x, cur.y);
        cur.view->setStatus(Person::NORMAL);
        putInRow(cur.view);
    }
    for (auto& other : info->others) {
        auto& person = other.view;
        if (!person || excluded(person.get())) continue;
        bool placed = false;
        if (other.holder) {
            if (auto* parent = other.holder->parent()) {
                // Read from the placeholder, so the person follows if it was moved in the
                // meantime.
                person->setPosition(other.holder->x(), other.holder->y());
                parent->addChildAt(person, parent->getChildIndex(other.holder.get()));
                parent->removeChild(other.holder.get());
                placed = true;
            }
        } else if (other.sinfo) {
            auto layer = other.sinfo->container.lock();
            if (auto* floor = layer ? dynamic_cast<BaseFloor*>(layer->parent()) : nullptr) {
                if (person->parent() && person->parent() != layer.get()) person->parent()->removeChild(person.get());
                person->setPosition(other.sinfo->x, other.sinfo->y);
                person->setSceneInfo(other.sinfo);
                floor->updateSceneItem(other.sinfo);
                // The person counts as placed only if the floor now lists the record; otherwise it
                // falls through to the row.
                placed = std::find(floor->sceneItems.begin(), floor->sceneItems.end(), other.sinfo) !=
                         floor->sceneItems.end();
            }
        }
        if (!placed) {
            // Its seat or floor is gone: the row is the one place left for it.
            log(this, "initWithInfo: no place to restore; put into the row", person->name());
            person->setStatus(other.status == Person::SLEEP ? Person::SLEEP : Person::NORMAL);
            putInRow(person);
            continue;
        }
        // Sleep is the one face carried over; any other saved face becomes NORMAL.
        person->setStatus(other.status == Person::SLEEP ? Person::SLEEP : Person::NORMAL);
        person->setVisible(other.visible);
        // Told only after the person has its parent and position, since the rope action passes its
        // x and y. With both flags set, the rope wins.
        if (other.isOnRope)
            tell(*person, vo::ItemAction(vo::ItemAction::ON_ROPE, {person->x(), person->y()}));
        else if (other.isSit)
            tell(*person, vo::ItemAction(vo::ItemAction::SIT));
    }
    scheduleLayout();
}

}  // namespace ui::base
