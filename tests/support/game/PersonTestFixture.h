/*
 * Builds the doll's art as a JSON document from small string helpers, loads it into the shared
 * library once, and gives tests ways to place a doll and aim items at it. The helpers nest: box()
 * goes into shapes(), shapes() or sym() into span(), and spans into the layers of clip().
 * loadDollArt() joins the clips into one document and registers the mouth and hat classes its
 * symbols refer to. PersonFixture runs it in its constructor, so the art is there before a test
 * makes a TestPerson.
 */
#pragma once
// A small doll drawn in code with the child names, frames and positions the
// person reads, a stage on the virtual clock and a fake audio backend; shared
// by the person, dressing and eating tests.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SoundItemFixture.h"
#include "rt/assets/Library.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/EatMouth.h"
#include "ui/base/FoodItem.h"
#include "ui/base/Hat.h"
#include "ui/base/Person.h"

namespace persontest {

// Arm pivots of the test doll (body at the origin): the hand points are then
// (-60, -83) and (60, -83).
constexpr double ARM_X = 36, ARM_Y = -120;
// Offset of the clothes clip inside the doll. Limb positions in the clothes have it subtracted, so
// they land on the body's limbs.
constexpr double CLOTHES_X = 0, CLOTHES_Y = -150;
constexpr double MARKER_X = 1, MARKER_Y = -231;

class TestMouth : public ui::base::EatMouth {
public:
    TestMouth() : EatMouth("PersonTestMouth") {}
};

// One class serves all six hat names from PersonTestHat16 to PersonTestHat21, drawing the same art
// for each.
class TestHat : public ui::base::Hat {
public:
    TestHat() : Hat("PersonTestHatArt") {}
};

class TestPerson : public ui::base::Person {
public:
    // The using line makes canAcceptItem public here, so tests can call it directly.
    TestPerson() : Person("PersonTestDoll") {}
    using Person::canAcceptItem;
};

inline std::string box(double x, double y, double w, double h, const char* colour = "#88aaee") {
    return "{\"type\":\"rect\",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
           ",\"w\":" + std::to_string(w) + ",\"h\":" + std::to_string(h) + ",\"fill\":\"" + colour + "\"}";
}

// Both frame numbers are inclusive. An empty name leaves the key out, and what must be a bare key
// and value, as sym() and shapes() return, because it is pasted in without quoting.
inline std::string span(int from, int to, const std::string& name, const std::string& what, double x = 0,
                        double y = 0) {
    std::string s = "{\"from\":" + std::to_string(from) + ",\"to\":" + std::to_string(to);
    if (!name.empty()) s += ",\"name\":\"" + name + "\"";
    s += ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + "," + what + "}";
    return s;
}

inline std::string sym(const std::string& name) {
    return "\"symbol\":\"" + name + "\"";
}

inline std::string shapes(const std::string& items) {
    return "\"shapes\":[" + items + "]";
}

// Each string in layers is one layer and may hold several spans already joined by commas.
inline std::string clip(int frames, bool stopped, const std::vector<std::string>& layers) {
    std::string s =
        "{\"frames\":" + std::to_string(frames) + ",\"stopped\":" + (stopped ? "true" : "false") + ",\"layers\":[";
    for (size_t i = 0; i < layers.size(); ++i) s += (i ? "," : "") + std::string("{\"spans\":[") + layers[i] + "]}";
    return s + "]}";
}

inline void loadDollArt() {
    // The library outlives a single test, so later fixtures stop here and neither register the
    // classes nor load the document again.
    if (rt::Library::instance().has("PersonTestDoll")) return;
    rt::ClassRegistry::add<TestMouth>("PersonTestMouth");
    for (int n = 16; n <= 21; ++n) rt::ClassRegistry::add<TestHat>("PersonTestHat" + std::to_string(n));

    std::string part = shapes(box(-5, -5, 10, 10));
    std::string s = "{\"symbols\":{";
    s += "\"PersonTestPart13\":" + clip(13, true, {span(1, 13, "", part)});
    s += ",\"PersonTestPart30\":" + clip(30, true, {span(1, 30, "", part)});
    s += ",\"PersonTestHatArt\":" + clip(1, true, {span(1, 1, "", shapes(box(-20, -20, 40, 20)))});
    // Frames 1 to 15 show the plain part, frames 16 to 21 one hat class each, and frame 22 has no
    // span and stays empty.
    std::string hatFrames = span(1, 15, "", part);
    for (int n = 16; n <= 21; ++n) hatFrames += "," + span(n, n, "", sym("PersonTestHat" + std::to_string(n)));
    s += ",\"PersonTestHatView\":" + clip(22, true, {hatFrames});
    const char* limbs[] = {"leftArm", "rightArm", "leftLeg", "rightLeg"};
    const double lx[] = {-ARM_X, ARM_X, -20, 20}, ly[] = {ARM_Y, ARM_Y, -60, -60};
    std::string bodyLayers, clothesLayers;
    bodyLayers = span(1, 1, "body", sym("PersonTestPart13"));
    clothesLayers = span(1, 1, "clothes", sym("PersonTestPart30"));
    std::vector<std::string> bodyL{bodyLayers}, clothesL{clothesLayers};
    for (int i = 0; i < 4; ++i) {
        bodyL.push_back(span(1, 1, limbs[i], sym("PersonTestPart13"), lx[i], ly[i]));
        // The left arm is at (-36, -120) in the body and (-36, 30) here; adding the clothes offset
        // of (0, -150) gives the same point on the doll.
        clothesL.push_back(span(1, 1, limbs[i], sym("PersonTestPart30"), lx[i] - CLOTHES_X, ly[i] - CLOTHES_Y));
    }
    bodyL.push_back(span(1, 1, "tail", sym("PersonTestPart13"), 0, -50));
    s += ",\"PersonTestBody\":" + clip(1, true, bodyL);
    s += ",\"PersonTestClothes\":" + clip(1, true, clothesL);
    s += ",\"PersonTestEye\":" +
         clip(2, false,
              {span(1, 2, "leftBall", shapes(box(-3, -3, 6, 6))), span(1, 2, "rightBall", shapes(box(-3, -3, 6, 6)))});
    // All the eyes share one layer, one per frame: frame 3 holds only eye3_1. The mouth has its
    // own layer and spans all 13 frames, so it stays while the eyes change.
    std::string eyes;
    for (int n = 1; n <= 13; ++n)
        eyes += (n > 1 ? "," : "") + span(n, n, "eye" + std::to_string(n) + "_1", sym("PersonTestEye"), 0, -200);
    s += ",\"PersonTestEatFace\":" + clip(13, true, {eyes, span(1, 13, "mouth", sym("PersonTestMouth"), 1, -98)});
    s += ",\"PersonTestWait\":" + clip(4, false, {span(1, 4, "", part)});
    s += ",\"PersonTestChew\":" + clip(3, false, {span(1, 3, "", part)});
    // Stopped, with the waiting clip on frame 1 and the chewing clip on frame 2. Those two are not
    // stopped themselves.
    s += ",\"PersonTestMouth\":" +
         clip(2, true, {span(1, 1, "", sym("PersonTestWait")) + "," + span(2, 2, "", sym("PersonTestChew"))});
    std::vector<std::string> doll{span(1, 1, "", shapes(box(-60, -300, 120, 300))),
                                  span(1, 1, "body", sym("PersonTestBody")),
                                  span(1, 1, "clothes", sym("PersonTestClothes"), CLOTHES_X, CLOTHES_Y)};
    for (const char* face : {"happy", "normal", "sleep", "talk", "sad"})
        doll.push_back(span(1, 1, face, sym("PersonTestPart13"), 0, -200));
    doll.push_back(span(1, 1, "eat", sym("PersonTestEatFace")));
    doll.push_back(span(1, 1, "eatAni", shapes(box(-2, -2, 4, 4)), MARKER_X, MARKER_Y));
    doll.push_back(span(1, 1, "hat", sym("PersonTestHatView")));
    doll.push_back(span(1, 1, "glasses", sym("PersonTestPart30")));
    doll.push_back(span(1, 1, "wave", sym("PersonTestPart13")));
    s += ",\"PersonTestDoll\":" + clip(1, true, doll);
    s += "}}";
    auto result = rt::Library::instance().loadJson(s, "person-test-doll");
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this function;
    // the fixture's constructor goes on.
    ASSERT_TRUE(result.ok) << result.error;
}

// A food item of a given size (origin at its foot centre).
class TestFood : public ui::base::FoodItem {
public:
    // With the default size of 20 the square runs from (-10, -20) to (10, 0).
    explicit TestFood(int32_t itemType = 0, double size = 20) {
        type = itemType;
        auto art = std::make_shared<rt::Shape>();
        art->graphics().beginFill(0xcc4400);
        art->graphics().drawRect(-size / 2, -size, size, size);
        art->graphics().endFill();
        addChild(art);
    }
};

class PersonFixture : public testbed::SoundItemFixture {
protected:
    PersonFixture() {
        loadDollArt();
        audio->setFallbackDuration(100);
    }

    // A doll named "person<skin>" standing at (x, y) in the scene.
    std::shared_ptr<TestPerson> addPerson(int skin, double x = 500, double y = 700) {
        // Name and position are set before addChild, so whatever reacts to the adding already sees
        // them.
        auto p = std::make_shared<TestPerson>();
        p->setName("person" + std::to_string(skin));
        p->setPosition(x, y);
        scene->addChild(p);
        return p;
    }

    // Puts the item so that the centre of its valid rectangle lies on pt of the person.
    static void centreAt(ui::base::InteractiveObj& item, ui::base::Person& person, rt::Point pt) {
        // The rectangle is taken in the person's coordinates, but the item moves in its parent's.
        // Both points therefore go through global space into the parent's, and their difference is
        // the shift: a centre at (10, -40) aimed at (0, -98) moves the item by (-10, -58) when
        // nothing is scaled or rotated. The item must already have a parent.
        rt::Rect r = item.getValidRect(&person);
        rt::Point c{r.x + r.width / 2, r.y + r.height / 2};
        rt::Point g0 = person.localToGlobal(c), g1 = person.localToGlobal(pt);
        rt::Point a = item.parent()->globalToLocal(g0), b = item.parent()->globalToLocal(g1);
        item.setPosition(item.x() + b.x - a.x, item.y() + b.y - a.y);
    }
};

}  // namespace persontest
