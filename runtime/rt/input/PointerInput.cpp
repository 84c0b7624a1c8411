/*
 * Turns raw platform input into dispatched pointer events in two stages. press(), move() and
 * release() check input against the queue's own view of which pointers are down and append it;
 * deliver() later takes the whole queue and passes each entry to handle(), which hit tests the
 * stage as it is then and dispatches. The stages keep separate records, queued and live, because a
 * pointer can be released in the queue while its press has still to be delivered.
 */
#include "rt/input/PointerInput.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "rt/core/Object.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "rt/input/HitTest.h"
#include "rt/input/PointerEvent.h"

namespace rt {
namespace {

bool g_touchSupported = false;
PointerInput* g_current = nullptr;

enum class Kind { Press, Move, Release };

struct Queued {
    Kind kind;
    int64_t id;
    double x, y;
};

// What the queue has seen of a pointer: decides which input to keep and
// where a synthesised release goes.
struct QueuedPointer {
    bool down = false;
    double x = 0, y = 0;
};

// A pointer as delivered so far.
struct LivePointer {
    bool touch = false;  // event family, fixed at the press
    int eventId = kMousePointerId;
    // Weak, so an object destroyed between press and release reads as null and can't match the
    // release target.
    Weak<DisplayObject> pressTarget;
};

std::string idText(int64_t id) {
    return id == kMousePointerId ? std::string("mouse") : "pointer " + std::to_string(id);
}

}  // namespace

struct PointerInput::Impl {
    Weak<Stage> stage;
    Mode mode = Mode::Mouse;
    std::vector<Queued> queue;
    // An entry exists only while its pointer is down as far as the queue knows; release() and
    // releaseAll() remove it.
    std::map<int64_t, QueuedPointer> queued;
    std::map<int64_t, LivePointer> live;  // pointers down, by platform id
    bool delivering = false;

    // Gives the lowest id from 1 that no live touch uses: with 1 and 3 down, the next finger gets
    // 2. The mouse keeps kMousePointerId even in touch mode, so it uses up none of these.
    int freeTouchId() const {
        for (int id = 1;; ++id) {
            bool used = false;
            for (auto& [platformId, p] : live)
                if (p.touch && p.eventId == id) used = true;
            if (!used) return id;
        }
    }

    void send(const char* type, DisplayObject* target, double x, double y, int eventId) {
        PointerEvent ev(type, x, y, eventId);
        Matrix m = target->concatenatedMatrix();
        // A target scaled to nothing has no inverse; its event goes out with local coordinates 0,
        // 0.
        if (m.invertible()) {
            Point local = m.inverted().apply({x, y});
            ev.localX = local.x;
            ev.localY = local.y;
        }
        target->dispatchEvent(ev);
    }

    void handle(Stage& st, const Queued& q) {
        bool isMouse = q.id == kMousePointerId;
        switch (q.kind) {
            case Kind::Press: {
                // Fingers take part only in touch mode.
                if ((!isMouse && mode == Mode::Mouse) || live.count(q.id)) return;
                LivePointer p;
                // The mode is read at delivery, not when the press was queued; later moves and the
                // release follow this flag even if the mode changes.
                p.touch = mode == Mode::Touch;
                p.eventId = isMouse ? kMousePointerId : freeTouchId();
                DisplayObject* target = findPointerTarget(st, {q.x, q.y});
                p.pressTarget = Weak<DisplayObject>(target);
                live[q.id] = p;
                send(p.touch ? PointerEvent::TOUCH_BEGIN : PointerEvent::MOUSE_DOWN, target, q.x, q.y, p.eventId);
                break;
            }
            case Kind::Move: {
                auto it = live.find(q.id);
                const char* type;
                int eventId = kMousePointerId;
                if (it != live.end()) {
                    type = it->second.touch ? PointerEvent::TOUCH_MOVE : PointerEvent::MOUSE_MOVE;
                    eventId = it->second.eventId;
                } else if (isMouse && mode == Mode::Mouse) {
                    type = PointerEvent::MOUSE_MOVE;  // hover
                } else {
                    // A finger whose press was turned away in mouse mode ends up here, as does the
                    // mouse hovering in touch mode.
                    return;
                }
                send(type, findPointerTarget(st, {q.x, q.y}), q.x, q.y, eventId);
                break;
            }
            case Kind::Release: {
                auto it = live.find(q.id);
                if (it == live.end()) return;
                LivePointer p = it->second;
                live.erase(it);  // the touch id is free again once this release is out
                DisplayObject* target = findPointerTarget(st, {q.x, q.y});
                // The target must outlive both dispatches even if a listener drops it.
                std::shared_ptr<Object> keep = target->keepAlive();
                Weak<DisplayObject> alive(target);
                send(p.touch ? PointerEvent::TOUCH_END : PointerEvent::MOUSE_UP, target, q.x, q.y, p.eventId);
                // A click or tap needs press and release on the same object: after a press on A, a
                // release over B sends B the up or end event but no click or tap.
                if (alive && p.pressTarget.get() == target)
                    send(p.touch ? PointerEvent::TOUCH_TAP : PointerEvent::CLICK, target, q.x, q.y, p.eventId);
                break;
            }
        }
    }
};

PointerInput::PointerInput(Stage& stage) : impl_(std::make_unique<Impl>()) {
    impl_->stage = Weak<Stage>(&stage);
    g_current = this;
}

PointerInput::~PointerInput() {
    // A newer instance may have taken the slot, and then it must stay.
    if (g_current == this) g_current = nullptr;
}

PointerInput* PointerInput::current() {
    return g_current;
}

PointerInput::Mode PointerInput::mode() const {
    return impl_->mode;
}
void PointerInput::setMode(Mode m) {
    impl_->mode = m;
}
bool PointerInput::touchSupported() {
    return g_touchSupported;
}
void PointerInput::setTouchSupported(bool v) {
    g_touchSupported = v;
}

void PointerInput::press(int64_t id, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        trace("PointerInput: press of " + idText(id) + " at a non-finite point ignored");
        return;
    }
    QueuedPointer& p = impl_->queued[id];
    if (p.down) {
        trace("PointerInput: press of " + idText(id) + " ignored, it is already down");
        return;
    }
    p = {true, x, y};
    impl_->queue.push_back({Kind::Press, id, x, y});
}

void PointerInput::move(int64_t id, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        trace("PointerInput: move of " + idText(id) + " to a non-finite point ignored");
        return;
    }
    auto it = impl_->queued.find(id);
    bool down = it != impl_->queued.end() && it->second.down;
    // Only the mouse moves while up (hover).
    if (!down && id != kMousePointerId) return;
    // Kept for release() and releaseAll(), which may need a last known finite point.
    if (down) {
        it->second.x = x;
        it->second.y = y;
    }
    impl_->queue.push_back({Kind::Move, id, x, y});
}

void PointerInput::release(int64_t id, double x, double y) {
    auto it = impl_->queued.find(id);
    // A pointer released already (by releaseAll, say) is not released twice.
    if (it == impl_->queued.end() || !it->second.down) return;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        trace("PointerInput: release of " + idText(id) + " at a non-finite point; using its last point");
        // Pressed at 10, 20 and moved to 30, 40, a release at NaN goes out at 30, 40, so the
        // pointer doesn't stay down.
        x = it->second.x;
        y = it->second.y;
    }
    impl_->queued.erase(it);
    impl_->queue.push_back({Kind::Release, id, x, y});
}

void PointerInput::releaseAll() {
    for (auto& [id, p] : impl_->queued)
        if (p.down) impl_->queue.push_back({Kind::Release, id, p.x, p.y});
    // A platform release that arrives afterwards finds no entry and is dropped in release().
    impl_->queued.clear();
}

void PointerInput::deliver() {
    Impl& d = *impl_;
    // A listener calling deliver() must not overtake the input being delivered.
    if (d.delivering) return;
    std::vector<Queued> batch;
    // Swapped out so that listeners queueing input add to d.queue and don't disturb the loop over
    // batch.
    batch.swap(d.queue);
    d.delivering = true;
    // Clears the flag on every way out, exceptions included; left set, it would make later
    // deliver() calls return early.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{d.delivering};
    for (const Queued& q : batch) {
        // Looked up again for each input: a listener may have destroyed the stage, and then the
        // rest of the batch is dropped.
        Stage* st = d.stage.get();
        if (!st) break;
        // A stage owned by a shared_ptr stays alive for the whole event.
        std::shared_ptr<Object> keep = st->keepAlive();
        d.handle(*st, q);
    }
}

bool PointerInput::hasQueued() const {
    return !impl_->queue.empty();
}

DisplayObject* PointerInput::hitTest(Stage& stage, const Point& p) {
    return findPointerTarget(stage, p);
}

}  // namespace rt
