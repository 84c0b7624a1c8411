/*
 * Checks which flags and data the two event classes carry: the defaults a short constructor call
 * leaves, what survives clone(), and how a typed payload reaches a listener on a parent when its
 * child dispatches. Each test builds its own events and tree, so none relies on another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/DragEvent.h"
#include "events/ExEvent.h"
#include "rt/display/Container.h"

namespace {

struct StoreData {
    std::string store;
};

TEST(CoreEvents, DragEventsBubbleByDefaultExEventsDoNot) {
    events::DragEvent drag(events::DragEvent::DRAG_START);
    EXPECT_EQ(drag.type(), "drag_start");
    EXPECT_TRUE(drag.bubbles());
    EXPECT_FALSE(drag.cancelable());
    EXPECT_EQ(drag.lastHandler, nullptr);
    EXPECT_EQ(drag.toString(), "[DragEvent type=\"drag_start\" bubbles=true cancelable=false eventPhase=0]");

    events::ExEvent plain("Lamp");
    EXPECT_FALSE(plain.bubbles());
    events::ExEvent report("EnterStore", StoreData{"aiji"}, true);
    EXPECT_TRUE(report.bubbles());
}

TEST(CoreEvents, CopiesKeepTheirData) {
    // The data comes before the two flags: this event carries the int -1, does not bubble and can
    // be cancelled.
    events::ExEvent report("PersonPanelMove", -1, false, true);
    auto copy = report.clone();
    auto* ex = dynamic_cast<events::ExEvent*>(copy.get());
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->type(), "PersonPanelMove");
    EXPECT_TRUE(ex->cancelable());
    ASSERT_NE(ex->data<int>(), nullptr);
    EXPECT_EQ(*ex->data<int>(), -1);
    EXPECT_EQ(ex->data<double>(), nullptr);  // a bare number stays what it was

    events::DragEvent drop(events::DragEvent::DRAG_DROP, nullptr, nullptr, false, true);
    auto dropCopy = drop.clone();
    // clone() hands back a base pointer, so the cast proves that the copy kept its derived type.
    EXPECT_NE(dynamic_cast<events::DragEvent*>(dropCopy.get()), nullptr);
    EXPECT_FALSE(dropCopy->bubbles());
    EXPECT_TRUE(dropCopy->cancelable());
}

TEST(CoreEvents, ReportBubblesUpTheTreeWithItsData) {
    auto activity = std::make_shared<rt::Sprite>();
    auto item = std::make_shared<rt::Sprite>();
    activity->addChild(item);
    std::string got;
    activity->listen("EnterStore", [&](rt::Event& e) {
        if (auto* ex = dynamic_cast<events::ExEvent*>(&e))
            if (auto* d = ex->data<StoreData>()) got = d->store;
    });
    // got is read straight after this call, so the listener has to run before dispatchEvent
    // returns.
    item->dispatchEvent(events::ExEvent("EnterStore", StoreData{"nanji"}, true));
    EXPECT_EQ(got, "nanji");
}

}  // namespace
