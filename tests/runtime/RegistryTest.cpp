/*
 * Checks that objects can be made from dotted class names and that their properties can be set by
 * name. Each name is tied to a factory in a registry shared by the whole process; creating by name
 * builds the object, gives it that name and then calls its post-construction hook. Registrations
 * outlast a test, so they sit behind static flags and every test registers what it uses, in
 * whatever order the tests run.
 */
#include <gtest/gtest.h>

#include "rt/core/Trace.h"
#include "rt/display/Container.h"
#include "rt/registry/ClassRegistry.h"

using namespace rt;

namespace reg {
namespace water {
// Shares its short name with the class in the next namespace, so only the full dotted string can
// tell them apart.
struct Cup : Sprite {};
}  // namespace water
namespace juice {
struct Cup : Sprite {};
}  // namespace juice

// Records what the post-construction hook sees.
struct Floor : Sprite {
    // Overridden below to return 1920. A virtual call made while the base is still being
    // constructed would give 0, so the value seen tells when the hook ran.
    virtual int viewWidth() const { return 0; }
    void onConstructed() override {
        seenName = className();
        seenWidth = viewWidth();
    }
    std::string seenName;
    // Stays -1 if the hook never runs.
    int seenWidth = -1;
};
struct WideFloor : Floor {
    int viewWidth() const override { return 1920; }
};
// One class for a numbered family: it knows its name and number from birth.
struct Shell : Sprite {
    // Keeps the name handed to the constructor, so that a test can compare it with className(),
    // which is read after creation.
    Shell(const std::string& dottedName, int n) : bornAs(dottedName), number(n) {}
    std::string bornAs;
    int number;
};
// A family whose members differ only in their art.
struct Mushroom : Sprite {
    explicit Mushroom(const std::string& dottedName) : bornAs(dottedName) {}
    std::string bornAs;
};
// One class for names that differ by more than a number.
struct Sign : Sprite {
    // In the initializers the inner `text` and `width` are the parameters, which hide the fields
    // of the same name.
    Sign(const std::string& dottedName, std::string text, double width)
        : bornAs(dottedName), text(std::move(text)), width(width) {}
    std::string bornAs;
    std::string text;
    double width;
};
}  // namespace reg

namespace {

void registerOnce() {
    // The initializer of a local static runs once per process, so any number of tests can call
    // this.
    static bool once = [] {
        ClassRegistry::add<reg::water::Cup>("reg.water.Cup");
        ClassRegistry::add<reg::juice::Cup>("reg.juice.Cup");
        ClassRegistry::add<reg::WideFloor>("reg.f1.WideFloor");
        return true;
    }();
    (void)once;
}

TEST(Registry, ClassesSharingAShortNameStayApart) {
    registerOnce();
    auto water = ClassRegistry::create("reg.water.Cup");
    auto juice = ClassRegistry::create("reg.juice.Cup");
    // Checked against both types, as a mix-up would still give a valid object of the wrong class.
    EXPECT_NE(dynamic_cast<reg::water::Cup*>(water.get()), nullptr);
    EXPECT_EQ(dynamic_cast<reg::juice::Cup*>(water.get()), nullptr);
    EXPECT_NE(dynamic_cast<reg::juice::Cup*>(juice.get()), nullptr);
    EXPECT_EQ(water->className(), "reg.water.Cup");
    EXPECT_EQ(juice->className(), "reg.juice.Cup");
    EXPECT_NE(ClassRegistry::createAs<reg::water::Cup>("reg.water.Cup"), nullptr);
}

TEST(Registry, PostConstructionHookReachesTheRealClass) {
    registerOnce();
    auto floor = ClassRegistry::createAs<reg::WideFloor>("reg.f1.WideFloor");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->seenName, "reg.f1.WideFloor");
    EXPECT_EQ(floor->seenWidth, 1920);
}

TEST(Registry, ANumberedFamilyIsOneClassMadeWithEachNumber) {
    static bool once = [] {
        // Two numbers give a range with both ends included: Shell1, Shell2 and Shell3. The braces
        // in the next call give a list, so Jar20 and Jar181 exist and Jar21 does not. The number
        // is appended to the name and also passed to the constructor.
        ClassRegistry::addNumbered<reg::Shell>("reg.beach.Shell", 1, 3);
        ClassRegistry::addNumbered<reg::Shell>("reg.beach.Jar", {20, 181});
        // This class takes only the name, so the same call has to work without passing a number.
        ClassRegistry::addNumbered<reg::Mushroom>("reg.wood.Mushroom", 1, 2);
        return true;
    }();
    (void)once;
    struct Case {
        const char* name;
        int number;
    } cases[] = {{"reg.beach.Shell1", 1},
                 {"reg.beach.Shell2", 2},
                 {"reg.beach.Shell3", 3},
                 {"reg.beach.Jar20", 20},
                 {"reg.beach.Jar181", 181}};
    for (const auto& c : cases) {
        auto shell = ClassRegistry::createAs<reg::Shell>(c.name);
        ASSERT_NE(shell, nullptr) << c.name;
        EXPECT_EQ(shell->bornAs, c.name);
        EXPECT_EQ(shell->number, c.number) << c.name;
        EXPECT_EQ(shell->className(), c.name);
    }
    // One below the range, one above it, a number missing from the list, and the bare prefix,
    // which is not a class itself.
    for (const char* outside : {"reg.beach.Shell0", "reg.beach.Shell4", "reg.beach.Jar21", "reg.beach.Shell"})
        EXPECT_FALSE(ClassRegistry::has(outside)) << outside;
    for (const char* name : {"reg.wood.Mushroom1", "reg.wood.Mushroom2"}) {
        auto mushroom = ClassRegistry::createAs<reg::Mushroom>(name);
        ASSERT_NE(mushroom, nullptr) << name;
        EXPECT_EQ(mushroom->bornAs, name);
        EXPECT_EQ(mushroom->className(), name);
    }
    EXPECT_FALSE(ClassRegistry::has("reg.wood.Mushroom3"));
}

TEST(Registry, OneClassServesSeveralNamesWithTheirArguments) {
    static bool once = [] {
        // The arguments after the name are kept with the registration and passed to the
        // constructor, after the name, on each creation.
        ClassRegistry::addNamed<reg::Sign>("reg.hall.SignLeft", std::string("left"), 120.0);
        ClassRegistry::addNamed<reg::Sign>("reg.hall.SignRight", std::string("right"), 80.0);
        return true;
    }();
    (void)once;
    auto left = ClassRegistry::createAs<reg::Sign>("reg.hall.SignLeft");
    auto right = ClassRegistry::createAs<reg::Sign>("reg.hall.SignRight");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->bornAs, "reg.hall.SignLeft");
    EXPECT_EQ(left->className(), "reg.hall.SignLeft");
    EXPECT_EQ(left->text, "left");
    EXPECT_EQ(left->width, 120);
    EXPECT_EQ(right->bornAs, "reg.hall.SignRight");
    EXPECT_EQ(right->className(), "reg.hall.SignRight");
    EXPECT_EQ(right->text, "right");
    EXPECT_EQ(right->width, 80);
}

TEST(Registry, UnknownNamesAreErrorsNamingThem) {
    registerOnce();
    Trace::clear();
    try {
        // An unknown name makes create() throw, while tryCreate() returns null and has() returns
        // false, so a caller can choose how to handle it.
        ClassRegistry::create("reg.nowhere.Boat");
        ADD_FAILURE() << "no exception";
    } catch (const ClassNotFound& e) {
        EXPECT_EQ(e.name(), "reg.nowhere.Boat");
        EXPECT_NE(std::string(e.what()).find("reg.nowhere.Boat"), std::string::npos);
    }
    EXPECT_EQ(ClassRegistry::tryCreate("reg.nowhere.Boat"), nullptr);
    EXPECT_FALSE(ClassRegistry::has("reg.nowhere.Boat"));

    // A second registration keeps the first factory.
    ClassRegistry::add("reg.water.Cup",
                       [] { return std::static_pointer_cast<Object>(std::make_shared<reg::juice::Cup>()); });
    // The later factory would have made the juice cup. Keeping the first one also means that the
    // tests using this name pass whether they run before or after this one.
    EXPECT_NE(ClassRegistry::createAs<reg::water::Cup>("reg.water.Cup"), nullptr);
    Trace::clear();
}

TEST(Registry, PropertiesByNameFollowTheAllowList) {
    struct Case {
        const char* name;
        double value;
        bool taken;
    } cases[] = {{"x", 12.5, true},    {"y", -3, true},         {"scaleX", -1, true},
                 {"scaleY", 2, true},  {"rotation", 270, true}, {"alpha", 0.25, true},
                 {"visible", 0, true}, {"width", 50, false},    {"name", 1, false}};
    Sprite s;
    Trace::clear();
    // Values arrive as plain numbers, so 0 for visible means hidden. The width and the name are
    // not on the list: they are refused with false and leave the object alone.
    for (auto& tc : cases) EXPECT_EQ(setPropertyByName(s, tc.name, tc.value), tc.taken) << tc.name;
    EXPECT_EQ(s.x(), 12.5);
    EXPECT_EQ(s.y(), -3);
    EXPECT_EQ(s.scaleX(), -1);
    EXPECT_EQ(s.scaleY(), 2);
    // Set as 270 and read back as the same angle, -90. The tolerance allows for rounding in the
    // conversion.
    EXPECT_NEAR(s.rotation(), -90, 1e-9);
    EXPECT_EQ(s.alpha(), 0.25);
    EXPECT_FALSE(s.visible());
    // Exactly two, for width and name, so the seven accepted properties trace nothing.
    EXPECT_EQ(Trace::lines().size(), 2u) << "each unknown name is traced";
    Trace::clear();
}

}  // namespace
