/*
 * Pins down who hears an event, in what order, and what happens when listeners change while a
 * dispatch is running. Where listeners append to a shared log that is compared whole, an extra
 * call fails the test just as a missing one does. Tree events pass through capture, target and
 * bubble, while broadcasts and plain dispatchers need no tree. By default a listener added during
 * a dispatch waits for the next one; live dispatch also reaches those that land behind the current
 * position.
 */
#include <gtest/gtest.h>

#include "rt/display/Container.h"
#include "rt/display/Stage.h"

using namespace rt;

namespace {

struct Recorder : Sprite {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void onEvent(Event& e) {
        // Indexed by the numeric value of the phase, so the order of the names has to match the
        // enum.
        static const char* phases[] = {"none", "capture", "target", "bubble"};
        log->push_back(tag + ":" + phases[static_cast<int>(e.phase())]);
    }
};

std::shared_ptr<Recorder> recorder(std::vector<std::string>& log, const std::string& tag) {
    auto r = std::make_shared<Recorder>();
    r->log = &log;
    r->tag = tag;
    r->setName(tag);
    return r;
}

}  // namespace

TEST(Events, PhasesRunCaptureTopDownThenTargetThenBubbleUp) {
    std::vector<std::string> log;
    auto stage = std::make_shared<Stage>(100, 100);
    auto parent = recorder(log, "parent");
    auto child = recorder(log, "child");
    stage->addChild(parent);
    parent->addChild(child);
    for (EventDispatcher* d : {static_cast<EventDispatcher*>(stage.get()), static_cast<EventDispatcher*>(parent.get()),
                               static_cast<EventDispatcher*>(child.get())}) {
        // The final true registers for the capture phase. Stage and parent each log A-capture on
        // the way down; a T-capture entry would mean that the target's own capture listener had
        // run.
        d->listen(
            "ping",
            [&log, d](Event& e) {
                log.push_back((d == e.target() ? std::string("T") : std::string("A")) + "-capture");
            },
            nullptr, true);
    }
    parent->addEventListener("ping", parent.get(), &Recorder::onEvent);
    child->addEventListener("ping", child.get(), &Recorder::onEvent);
    child->addEventListener("ping", child.get(), &Recorder::onEvent);  // repeated: ignored
    child->dispatchEvent(Event("ping", true));
    // The target's own capture listeners do not run at target.
    EXPECT_EQ(log, (std::vector<std::string>{"A-capture", "A-capture", "child:target", "parent:bubble"}));
}

TEST(Events, StopPropagationAndStopImmediate) {
    struct Case {
        bool immediate;
        std::vector<std::string> expect;
    } cases[] = {{false, {"c1", "c2"}}, {true, {"c1"}}};
    // Both calls keep the event from the parent. The plain one still lets c2 run, as it sits on
    // the same object; the immediate one ends the dispatch after c1.
    for (auto& tc : cases) {
        std::vector<std::string> log;
        Sprite parent;
        auto child = std::make_shared<Sprite>();
        parent.addChild(child);
        child->listen("ping", [&](Event& e) {
            log.push_back("c1");
            tc.immediate ? e.stopImmediatePropagation() : e.stopPropagation();
        });
        child->listen("ping", [&](Event&) { log.push_back("c2"); });
        parent.listen("ping", [&](Event&) { log.push_back("parent"); });
        child->dispatchEvent(Event("ping", true));
        EXPECT_EQ(log, tc.expect);
    }
}

TEST(Events, ListenersChangedDuringDispatchAndNestedDispatch) {
    std::vector<std::string> log;
    EventDispatcher d;
    ListenerId second = 0;
    // The lambda captures second by reference because the id is assigned only after this listener
    // is registered. Removal takes effect at once, so second is not called although its turn was
    // still to come, and late has to wait for another dispatch.
    d.listen("ping", [&](Event&) {
        log.push_back("first");
        d.unlisten(second);
        d.listen("ping", [&](Event&) { log.push_back("late"); });
    });
    second = d.listen("ping", [&](Event&) { log.push_back("second"); });
    d.dispatchEvent(Event("ping"));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));

    log.clear();
    EventDispatcher n;
    int depth = 0;
    n.listen("nest", [&](Event&) {
        log.push_back("in" + std::to_string(depth));
        // Only the outer call sees depth 0 and dispatches again. The inner one logs in1 and out
        // before the outer one gets to its own out.
        if (depth++ == 0) n.dispatchEvent(Event("nest"));
        log.push_back("out");
    });
    n.dispatchEvent(Event("nest"));
    EXPECT_EQ(log, (std::vector<std::string>{"in0", "in1", "out", "out"}));
}

TEST(Events, DetachedBranchEndsAtItsTopAndRedispatchSendsACopy) {
    std::vector<std::string> log;
    auto top = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    top->addChild(child);
    top->listen("report", [&](Event& e) { log.push_back(e.target() == child.get() ? "top heard child" : "?"); });
    Event ev("report", true);
    child->dispatchEvent(ev);
    child->dispatchEvent(ev);  // dispatched before: goes as a copy
    EXPECT_EQ(log.size(), 2u);
}

TEST(Events, ListenerOfDestroyedObjectIsNeverCalled) {
    EventDispatcher source;
    int calls = 0;
    struct Owner : Sprite {
        int* calls;
        void on(Event&) { ++*calls; }
    };
    {
        auto owner = std::make_shared<Owner>();
        owner->calls = &calls;
        // Both registrations are tied to the owner, one through a member function worth 1 and one
        // through a callback worth 100. The first dispatch makes 101; the second, after the owner
        // is gone, adds nothing.
        source.addEventListener("ping", owner.get(), &Owner::on);
        source.listen(
            "ping", [&calls](Event&) { calls += 100; }, owner.get());
        source.dispatchEvent(Event("ping"));
    }
    source.dispatchEvent(Event("ping"));
    EXPECT_EQ(calls, 101);
    EXPECT_FALSE(source.hasEventListener("ping"));
}

TEST(Events, PerFrameBroadcastReachesDetachedObjectsInRegistrationOrder) {
    std::vector<std::string> log;
    auto a = std::make_shared<Sprite>();
    EventDispatcher plain;
    a->listen(Event::ENTER_FRAME, [&](Event&) {
        log.push_back("a");
        // Joins while the broadcast is running, so it is first heard in the next one.
        plain.listen(Event::ENTER_FRAME, [&](Event&) { log.push_back("added"); });
    });
    plain.listen(Event::ENTER_FRAME, [&](Event&) { log.push_back("plain"); });
    Broadcaster::broadcast(Event::ENTER_FRAME);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "plain"}));
    // Destroying a takes its listener out of the broadcast. Otherwise it would run again and log
    // another a.
    a.reset();
    log.clear();
    Broadcaster::broadcast(Event::ENTER_FRAME);
    EXPECT_EQ(log, (std::vector<std::string>{"plain", "added"}));
}

TEST(Events, StageEventsOncePerObjectPerTransition) {
    std::vector<std::string> log;
    auto stage = std::make_shared<Stage>(100, 100);
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto extra = std::make_shared<Sprite>();
    auto doomed = std::make_shared<Sprite>();
    a->addChild(b);
    a->addChild(doomed);
    auto note = [&](const std::string& who, DisplayObject* o) {
        o->listen(Event::ADDED_TO_STAGE, [&log, who](Event&) { log.push_back("+" + who); });
        o->listen(Event::REMOVED_FROM_STAGE,
                  [&log, who, o](Event&) { log.push_back("-" + who + (o->stage() ? "(on)" : "(off)")); });
    };
    note("a", a.get());
    note("b", b.get());
    note("extra", extra.get());
    note("doomed", doomed.get());
    // The parent's handler adds a child and removes another before their turn.
    a->listen(Event::ADDED_TO_STAGE, [&](Event&) {
        // Since b is already on the stage, extra gets its event at once, ahead of b itself, and
        // must not get a second one when the walk reaches b. The removed child hears only its
        // removal, never an addition.
        b->addChild(extra);
        a->removeChild(doomed.get());
    });
    stage->addChild(a);
    EXPECT_EQ(log, (std::vector<std::string>{"+a", "+extra", "-doomed(on)", "+b"}));

    // Re-parenting between on-stage containers: removed, then added. Same parent: nothing.
    log.clear();
    auto other = std::make_shared<Sprite>();
    stage->addChild(other);
    // The whole branch leaves before it enters again, parent before child both times. The removal
    // events run while the objects can still see the stage.
    other->addChild(b);
    EXPECT_EQ(log, (std::vector<std::string>{"-b(on)", "-extra(on)", "+b", "+extra"}));
    log.clear();
    other->addChild(b);
    EXPECT_TRUE(log.empty());
}

TEST(Events, LiveDispatchReachesListenersAddedBehindTheCursorAndSweepsRemovalsAfterwards) {
    std::vector<std::string> log;
    EventDispatcher d;
    d.setLiveDispatch(true);
    ListenerId doomed = 0;
    d.listen(
        "ping",
        [&](Event&) {
            // The walk stands at priority 0. An equal priority goes after the current listener and
            // -5 further down, so both are still reached, while 5 lands in front and is missed
            // this time. The count of 4 at the end is mid, same, lower and higher.
            log.push_back("mid");
            d.listen("ping", [&](Event&) { log.push_back("same"); }, nullptr, false, 0);
            d.listen("ping", [&](Event&) { log.push_back("lower"); }, nullptr, false, -5);
            d.listen("ping", [&](Event&) { log.push_back("higher"); }, nullptr, false, 5);  // next time
            d.unlisten(doomed);
        },
        nullptr, false, 0);
    doomed = d.listen("ping", [&](Event&) { log.push_back("doomed"); }, nullptr, false, -1);
    d.dispatchEvent(Event("ping"));
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "same", "lower"}));
    EXPECT_EQ(d.listenerCount("ping"), 4u);
}

TEST(Events, LiveNestedDispatchOfTheSameTypeNeitherSkipsNorRepeats) {
    std::vector<std::string> log;
    EventDispatcher d;
    d.setLiveDispatch(true);
    ListenerId first = d.listen("ping", [&](Event&) { log.push_back("a"); });
    bool nested = false;
    d.listen("ping", [&](Event&) {
        log.push_back("b");
        if (nested) return;
        nested = true;
        // Removing an entry in front of the outer walk must not shift its position, or c would be
        // skipped. The inner dispatch logs b and c, then the outer one continues with its own c.
        d.unlisten(first);  // already reached by the outer walk
        d.dispatchEvent(Event("ping"));
    });
    d.listen("ping", [&](Event&) { log.push_back("c"); });
    d.dispatchEvent(Event("ping"));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b", "c", "c"}));
    EXPECT_EQ(d.listenerCount("ping"), 2u);
}

TEST(Events, NamedCallbacksAreKeyedOnNameAndOwner) {
    struct Owner : Sprite {};
    EventDispatcher d;
    int calls = 0;
    auto owner = std::make_shared<Owner>();
    Owner other;
    d.addEventListener("ping", "count", [&](Event&) { ++calls; }, owner.get());
    // Priority and callback are not part of the key, so the first registration stands. The total
    // is 1 + 10 = 11; had this one replaced it, the total would be 110.
    d.addEventListener("ping", "count", [&](Event&) { calls += 100; }, owner.get(), false, 3);  // repeat: ignored
    d.addEventListener("ping", "count", [&](Event&) { calls += 10; }, &other);
    EXPECT_TRUE(d.hasListener("ping", "count", owner.get()));
    d.dispatchEvent(Event("ping"));
    EXPECT_EQ(calls, 11);
    d.removeEventListener("ping", "count", &other);
    EXPECT_FALSE(d.hasListener("ping", "count", &other));
    // A new owner at a dead owner's address makes a new registration.
    const void* address = owner.get();
    owner.reset();
    // The old address serves only as a lookup key here. A matching address is not enough, because
    // the registration ended with its owner.
    EXPECT_FALSE(d.hasListener("ping", "count", static_cast<const Owner*>(address)));
    d.dispatchEvent(Event("ping"));
    EXPECT_EQ(calls, 11);
}
