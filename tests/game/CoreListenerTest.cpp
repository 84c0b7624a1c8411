/*
 * Exercises a message channel whose entries are identified by message, function or string key, and
 * this-object. The fixture's probes all write to one shared list, so the order of that list is the
 * order of the calls. Hooks on the probes change the channel or the payload from inside a
 * callback, which is how the cases reach a broadcast that is still running. The rest covers
 * duplicates, priorities, payload types and this-objects that are null or destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Listener.h"

using core::Listener;
using core::MessageData;

namespace {

struct Payload : MessageData {
    std::vector<std::string> seen;
};

// A this-object whose handlers append their name to a shared call list.
class Probe : public rt::Object {
public:
    Probe(std::string name, std::vector<std::string>& calls) : name_(std::move(name)), calls_(calls) {}
    void onMessage(MessageData& d) {
        calls_.push_back(name_);
        lastData = &d;
        // Copied before the hook runs, because a hook may overwrite d.message.
        lastMessage = d.message;
        // The call is recorded first, so a hook that removes this probe or broadcasts again still
        // finds it in the list.
        if (hook) hook(d);
    }
    void onOther(MessageData&) { calls_.push_back(name_ + ".other"); }

    std::function<void(MessageData&)> hook;
    MessageData* lastData = nullptr;
    std::string lastMessage;

private:
    std::string name_;
    std::vector<std::string>& calls_;
};

class ListenerTest : public ::testing::Test {
protected:
    Listener channel;
    // Declared before the probes, which hold a reference to it: members are built in this order
    // and destroyed in reverse.
    std::vector<std::string> calls;
    Probe a{"a", calls}, b{"b", calls}, c{"c", calls};
};

TEST_F(ListenerTest, RepeatedRegistrationIsOneCallWhateverItsPriority) {
    channel.addListener("M", &Probe::onMessage, &a);
    channel.addListener("M", &Probe::onMessage, &a, 1);
    channel.addListener("M", &Probe::onMessage, &a, 9);
    channel.addListener(
        "M", "lambda", [&](MessageData&) { calls.push_back("k"); }, &b);
    channel.addListener(
        "M", "lambda", [&](MessageData&) { calls.push_back("k2"); }, &b, 2);
    // Another function on the same object, or the same function on another
    // object, is another registration.
    channel.addListener("M", &Probe::onOther, &a);
    channel.addListener("M", &Probe::onMessage, &c);
    channel.broadcast("M");
    // The first registration keeps both its callback and its place. Had "k2" replaced "k" at
    // priority 2, it would have run ahead of "a".
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "k", "a.other", "c"}));
}

TEST_F(ListenerTest, PrioritiesRunLowerFirstThenInOrderOfRegistration) {
    channel.addListener("M", &Probe::onMessage, &a, 10);
    channel.addListener("M", &Probe::onMessage, &b);
    channel.addListener("M", &Probe::onMessage, &c, 1);
    channel.addListener("M", &Probe::onOther, &c);
    channel.broadcast("M");
    // Priority 1 runs first and 10 last. The two entries with the default priority fall between
    // them and keep their order of registration, b before c.other.
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "b", "c.other", "a"}));
}

TEST_F(ListenerTest, RemovedAndAddedAgainWithinAFrameIsCalledOnceAtItsNewPlace) {
    channel.addListener("M", &Probe::onMessage, &a);
    channel.addListener("M", &Probe::onMessage, &b);
    channel.removeListener("M", &Probe::onMessage, &a);
    EXPECT_FALSE(channel.hasListener("M", &Probe::onMessage, &a));
    // The new entry goes behind b instead of taking the old slot back, which gives b, a.
    channel.addListener("M", &Probe::onMessage, &a);
    channel.broadcast("M");
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
    calls.clear();
    channel.broadcast("M");  // the marked entry was swept, not revived
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
}

TEST_F(ListenerTest, PayloadIsTheSameObjectForAllWithMessageSetEachTime) {
    Payload p;
    channel.addListener("M", &Probe::onMessage, &a);
    channel.addListener("M", &Probe::onMessage, &b);
    // a runs before b, so its change to the message is in the shared payload when b's turn comes.
    // The channel has to set the message before each callback, not once per broadcast.
    a.hook = [](MessageData& d) {
        static_cast<Payload&>(d).seen.push_back("a");
        d.message = "scribbled";
    };
    b.hook = [](MessageData& d) { static_cast<Payload&>(d).seen.push_back(d.message); };
    channel.broadcast("M", p);
    EXPECT_EQ(a.lastData, &p);
    EXPECT_EQ(b.lastData, &p);
    EXPECT_EQ(p.seen, (std::vector<std::string>{"a", "M"}));  // b saw "M" again, not the scribble
    // b only reads the message, so the value set for its call is what remains.
    EXPECT_EQ(p.message, "M");
}

TEST_F(ListenerTest, WithoutPayloadEachCallbackGetsItsOwnFreshObject) {
    channel.addListener("M", &Probe::onMessage, &a);
    channel.addListener("M", &Probe::onMessage, &b);
    a.hook = [](MessageData& d) { d.message = "scribbled"; };
    channel.broadcast("M");
    EXPECT_EQ(a.lastMessage, "M");
    EXPECT_EQ(b.lastMessage, "M");
}

TEST_F(ListenerTest, PayloadOfAnotherTypeSkipsATypedHandler) {
    struct Typed : rt::Object {
        int calls = 0;
        // The parameter type decides whether the call is made. A bare MessageData is no Payload
        // and is passed over, while p is one, so the count goes from 0 to 1.
        void onPayload(Payload&) { ++calls; }
    } typed;
    channel.addListener("M", &Typed::onPayload, &typed);
    channel.broadcast("M");  // a bare MessageData
    EXPECT_EQ(typed.calls, 0);
    Payload p;
    channel.broadcast("M", p);
    EXPECT_EQ(typed.calls, 1);
}

TEST_F(ListenerTest, ChangesDuringABroadcast) {
    // a (bucket 5) adds c to its own bucket and to bucket 1, and removes b,
    // which has not been reached yet.
    channel.addListener("M", &Probe::onMessage, &a);
    channel.addListener("M", &Probe::onMessage, &b);
    a.hook = [&](MessageData&) {
        channel.addListener("M", &Probe::onMessage, &c);
        channel.addListener("M", &Probe::onOther, &c, 1);
        channel.removeListener("M", &Probe::onMessage, &b);
    };
    channel.broadcast("M");
    // b is removed before its turn and is not called. c joins the bucket being walked and is
    // reached, but bucket 1 has already been passed, so c.other has to wait for the next
    // broadcast.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    calls.clear();
    a.hook = nullptr;
    channel.broadcast("M");
    EXPECT_EQ(calls, (std::vector<std::string>{"c.other", "a", "c"}));
}

TEST_F(ListenerTest, LaterBucketEntryAddedDuringBroadcastIsCalledThen) {
    channel.addListener("M", &Probe::onMessage, &a, 2);
    // Bucket 7 still lies ahead of the walk at 2, so b is called in the same broadcast.
    a.hook = [&](MessageData&) { channel.addListener("M", &Probe::onMessage, &b, 7); };
    channel.broadcast("M");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ListenerTest, CallbackRemovingItselfIsCalledOnce) {
    channel.addListener("M", &Probe::onMessage, &a);
    channel.addListener("M", &Probe::onMessage, &b);
    a.hook = [&](MessageData&) { channel.removeListener("M", &Probe::onMessage, &a); };
    channel.broadcast("M");
    channel.broadcast("M");
    // The first broadcast gives a, b: removing the running entry must not make the walk skip its
    // neighbour. The second gives only b.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(ListenerTest, NestedBroadcastOfTheSameMessageNeitherSkipsNorRepeats) {
    channel.addListener("M", &Probe::onMessage, &a);
    channel.addListener("M", &Probe::onMessage, &b);
    channel.addListener("M", &Probe::onMessage, &c);
    bool nested = false;
    b.hook = [&](MessageData&) {
        // The inner broadcast calls b again, and without this flag it would recurse without end.
        if (nested) return;
        nested = true;
        channel.removeListener("M", &Probe::onMessage, &a);  // already reached by the outer walk
        channel.broadcast("M");
    };
    channel.broadcast("M");
    // outer: a, b, [inner: b, c], c
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b", "c", "c"}));
    // With a removed, only b and c are counted.
    EXPECT_EQ(channel.listenerCount("M"), 2u);
}

TEST_F(ListenerTest, NullOrDeadThisObjectIsNeverCalled) {
    int lambdaCalls = 0;
    channel.addListener("M", &Probe::onMessage, static_cast<Probe*>(nullptr));
    channel.addListener(
        "M", "free", [&](MessageData&) { ++lambdaCalls; }, nullptr);
    auto gone = std::make_unique<Probe>("gone", calls);
    channel.addListener("M", &Probe::onMessage, gone.get());
    // Nothing removes this entry by hand, so the channel itself has to notice that the object is
    // gone before it calls.
    gone.reset();
    channel.addListener("M", &Probe::onMessage, &a);
    channel.broadcast("M");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_EQ(lambdaCalls, 0);
}

TEST_F(ListenerTest, UnknownMessagesAndRemovalsDoNothing) {
    channel.removeListener("M", &Probe::onMessage, &a);
    channel.broadcast("nobody");
    channel.addListener("M", &Probe::onMessage, &a);
    // Removal needs the whole identity to match. Another function here, or another message on the
    // next line, leaves a's entry in place.
    channel.removeListener("M", &Probe::onOther, &a);
    channel.removeListener("N", &Probe::onMessage, &a);
    channel.broadcast("M");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

}  // namespace
