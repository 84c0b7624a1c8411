/*
 * Each ride is a person plus the segments still to go. Rides share one ticker listener, which is
 * added with the first ride and removed when the list is empty. A tick moves the persons inside
 * container; at the path's end a departing ride is broadcast for others to take over, while an
 * arriving one puts its person into the scene itself.
 */
#include "ui/base/AutoEscalator.h"

#include <cmath>

#include "core/Ticker.h"
#include "log.h"
#include "ui/base/DropSearch.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "vo/Constant.h"
#include "vo/GameData.h"

namespace ui::base {

namespace {

// The position is converted while the view still has its old parent, then set again under the new
// one, so the view does not jump on the screen.
void moveKeepingPlace(const std::shared_ptr<rt::DisplayObject>& view, rt::Container* to) {
    if (!view || !to) return;
    rt::Point p = dropsearch::toLocal(view.get(), to);
    to->addChild(view);
    view->setPosition(p.x, p.y);
}

void takeSegment(AutoEscalator::Ride& ride) {
    const vo::LineVo& l = ride.lines.front();
    double a = std::atan2(l.pt2.y - l.pt1.y, l.pt2.x - l.pt1.x);
    ride.xspeed = std::cos(a);
    ride.yspeed = std::sin(a);
    ride.length = rt::Point::distance(l.pt1, l.pt2);
}

}  // namespace

AutoEscalator::AutoEscalator() : rt::MovieClip() {
    init();
}

AutoEscalator::AutoEscalator(const std::string& symbolName) : rt::MovieClip(symbolName) {
    init();
}

void AutoEscalator::init() {
    setClassName("ui.base.AutoEscalator");
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    // Above the art's first child and below the others; at 0 when there is no art.
    addChildAt(container, std::min(1, numChildren()));
}

bool AutoEscalator::isRunning() const {
    return core::Ticker::getInstance().hasListener(&AutoEscalator::onTick, const_cast<AutoEscalator*>(this));
}

bool AutoEscalator::handle(InteractiveObj* person) {
    if (!person) return false;
    if (lines.empty()) {
        log(this, "Error no path");
        return false;
    }
    auto view = std::dynamic_pointer_cast<rt::DisplayObject>(person->keepAlive());
    moveKeepingPlace(view, container.get());
    Ride ride;
    ride.person = person;
    // An extra segment leads from where the person was dropped to the start of the path, so it
    // walks there and does not jump.
    ride.lines.emplace_back(rt::Point{person->x(), person->y()}, lines.front().pt1);
    ride.lines.insert(ride.lines.end(), lines.begin(), lines.end());
    ride.targetFloor = vo::GameData::floor + dir;
    ride.dir = dir;
    start(std::move(ride));
    return true;
}

bool AutoEscalator::antiHandle(InteractiveObj* person) {
    if (!person) return false;
    if (antiLines.empty()) {
        log(this, "Error no path");
        return false;
    }
    auto view = std::dynamic_pointer_cast<rt::DisplayObject>(person->keepAlive());
    if (view) container->addChild(view);
    // An arriving person keeps nothing of its old place: it starts at the path's first point, in
    // container coordinates.
    person->setPosition(antiLines.front().pt1.x, antiLines.front().pt1.y);
    Ride ride;
    ride.person = person;
    ride.lines = antiLines;
    ride.isAuto = true;
    start(std::move(ride));
    return true;
}

void AutoEscalator::start(Ride ride) {
    takeSegment(ride);
    items.push_back(std::move(ride));
    if (items.size() == 1) core::Ticker::getInstance().addListener(&AutoEscalator::onTick, this);
}

void AutoEscalator::onTick(core::TickInfo& info) {
    // A broadcast in finish may lead to the staircase being let go, so it is held until the tick
    // is done.
    auto keep = keepAlive();
    double distance = vo::Constant::ESCALATOR_SPEED * info.dt;
    // Backwards, so an erased ride does not shift those still to be visited.
    for (size_t i = items.size(); i-- > 0;) {
        if (i >= items.size()) continue;  // a broadcast took rides away
        if (!step(items[i], distance)) {
            // The ride leaves the list before finish runs, because listeners may change the list.
            Ride ride = std::move(items[i]);
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            finish(ride);
        }
    }
    if (items.empty()) core::Ticker::getInstance().removeListener(&AutoEscalator::onTick, this);
}

bool AutoEscalator::step(Ride& ride, double distance) {
    InteractiveObj* person = ride.person.get();
    // Dragged off the staircase: the ride is over, with no hand-over.
    if (!person || person->parent() != container.get() || ride.lines.empty()) {
        ride.person = {};
        return false;
    }
    person->setPosition(person->x() + distance * ride.xspeed, person->y() + distance * ride.yspeed);
    const vo::LineVo& seg = ride.lines.front();
    // Measured from the segment's start. On a length of 50, a step from 48 to 53 is set back to
    // exactly 50 and the extra 3 are dropped, so every corner is met precisely.
    if (rt::Point::distance({person->x(), person->y()}, seg.pt1) <= ride.length) return true;
    person->setPosition(seg.pt2.x, seg.pt2.y);
    ride.lines.erase(ride.lines.begin());
    if (ride.lines.empty()) return false;
    takeSegment(ride);
    return true;
}

void AutoEscalator::finish(Ride& ride) {
    InteractiveObj* person = ride.person.get();
    if (!person) return;
    if (ride.isAuto) {
        // Steps clear of the staircase by 200 right and 100 up before it is handed to the parent's
        // parent and sorted among what stands there.
        person->setPosition(person->x() + 200, person->y() - 100);
        rt::Container* scene = parent() ? parent()->parent() : nullptr;
        if (!scene) return;
        auto view = std::dynamic_pointer_cast<rt::DisplayObject>(person->keepAlive());
        moveKeepingPlace(view, scene);
        SortChildren::sort(scene, person);
        return;
    }
    EscalatorData data;
    data._data = ride;
    vo::GameData::escalatorPersonListener.broadcast(ESCALATOR, data);
}

}  // namespace ui::base
