/*
 * The boat's state is its x, the sailing_ flag and the persons on the seat; the trip itself passes
 * through GameData. Sailing out blocks input with a hook, moves the boat away and reports the
 * passengers, then reads isBoat to see whether the trip was taken. When a boat comes on stage with
 * isBoat set, it empties boatPersons onto its seat, sails to the dock and releases the hook.
 */
#include "ui/base/BaseBoat.h"

#include "events/ExEvent.h"
#include "log.h"
#include "rt/anim/Ease.h"
#include "rt/anim/Tween.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/Person.h"
#include "ui/base/SortChildren.h"
#include "vo/Constant.h"
#include "vo/GameData.h"
#include "vo/HookData.h"
#include "vo/PersonInDoorData.h"
#include "vo/TouchedPointItem.h"

namespace ui::base {

BaseBoat::BaseBoat(const std::string& symbolName, Route route) : DropContainer(symbolName), route_(std::move(route)) {
    setClassName(symbolName);
    acceptableList = {vo::Constant::TYPE_PERSON};
    seat = std::make_shared<rt::Sprite>();
    seat->setName("seat");
    seat->setClassName(symbolName + "Seat");
    addChild(seat);
    childContainers.emplace_back(seat.get());
    listen(
        rt::Event::ADDED_TO_STAGE,
        [this](rt::Event& e) {
            if (e.target() == this) onAddedToStage(e);
        },
        this);
}

bool BaseBoat::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* person = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!person || person->type != vo::Constant::TYPE_PERSON) return false;
    rt::Point p = getLocalPt(person);
    return p.x > BOARD_LEFT && p.x < BOARD_RIGHT && p.y < BOARD_BOTTOM;
}

void BaseBoat::handleDrop(const vo::TouchedPointItem& item) {
    auto person = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!person) return;
    // Read before the person changes parent; without a parent its position is taken as boat
    // coordinates already.
    rt::Point p = person->parent() ? globalToLocal(person->parent()->localToGlobal({person->x(), person->y()}))
                                   : rt::Point{person->x(), person->y()};
    seat->addChild(person);
    person->setPosition(p.x, p.y);
    double dx = 0;
    if (p.x < SEAT_LEFT) dx = SEAT_LEFT - p.x;
    if (p.x > SEAT_RIGHT) dx = SEAT_RIGHT - p.x;
    const double dy = SEAT_LINE - p.y;
    // Shifts only as far as the seats require: dropped at (-150, 100) it moves by (59, -52) to
    // (-91, 48), while an x between SEAT_LEFT and SEAT_RIGHT stays.
    person->moveBy(dx, dy);
    SortChildren::sort(seat.get(), person.get(), rt::Point{dx, dy});
}

void BaseBoat::doSail(rt::DisplayObject* reporter) {
    if (sailing_) return;
    reporter_ = reporter;
    sailing_ = true;
    // The input stays hooked for the whole sail. If the trip is taken, this boat does not release
    // it; the arriving boat does.
    hook(true);
    sailTo(route_.away, [this] { onSailedOut(); });
}

void BaseBoat::onSailedOut() {
    vo::PersonInDoorData data;
    for (const auto& child : seat->children())
        data.persons.push_back(std::dynamic_pointer_cast<Person>(child));
    data.store = route_.store;
    data.boat = true;
    events::ExEvent e("PersonInDoor", data, true);
    report(e);
    sailing_ = false;
    // Read straight after the dispatch, so whoever takes the trip has to set isBoat while handling
    // the event.
    if (vo::GameData::isBoat) return;  // the trip is on: the other world's boat brings them
    // Nobody took the trip (a change already under way, or no game to hear
    // it): back to the dock, and the input is let go.
    log(this, "trip not taken; back to the dock");
    sailTo(route_.dock, [this] { hook(false); });
}

void BaseBoat::onAddedToStage(rt::Event&) {
    // Coming on stage starts afresh: a sail left over from before must not go on moving x or
    // report the passengers again.
    rt::Tween::killTweensOf(this);
    sailing_ = false;
    if (!vo::GameData::isBoat) {
        setX(route_.dock);
        hook(false);
        return;
    }
    for (const auto& w : vo::GameData::boatPersons) {
        auto* p = w.get();
        if (!p) continue;
        auto keep = std::dynamic_pointer_cast<rt::DisplayObject>(p->keepAlive());
        // The seat coordinates are read before the change of parent and written back after it,
        // which keeps each passenger's seat.
        const double x = p->x(), y = p->y();
        seat->addChild(keep);
        p->setPosition(x, y);
    }
    vo::GameData::boatPersons.clear();
    // Cleared before the sail in, so coming on stage again puts the boat at its dock at once and
    // does not repeat the arrival.
    vo::GameData::isBoat = false;
    setX(route_.away);
    sailTo(route_.dock, [this] { hook(false); });
}

void BaseBoat::sailTo(double x, std::function<void()> done) {
    rt::TweenOptions options;
    options.ease = rt::Ease::quadOut();
    // The callbacks capture the bare this pointer; the weak reference keeps them from running once
    // the boat is gone.
    rt::Weak<BaseBoat> self(this);
    options.onComplete = [self, done = std::move(done)] {
        if (self.get()) done();
    };
    rt::Tween::to(this, SAIL_SECONDS, {{"x", x}}, options);
}

void BaseBoat::report(rt::Event& e) {
    // Off the display (culled by the floor) the boat's reports would reach
    // nobody; the lever that pulled it speaks for it.
    rt::DisplayObject* from = this;
    if (!isOnStage())
        if (auto* r = reporter_.get(); r && r->isOnStage()) from = r;
    from->dispatchEvent(e);
}

void BaseBoat::hook(bool on) {
    events::ExEvent e("HOOK", vo::HookData{on}, true);
    report(e);
}

}  // namespace ui::base
