// The person panel: its row, pulling persons out and taking them back,
// opening and closing, the idle test and the snapshots of scene changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../support/game/GameContent.h"
#include "../support/game/ItemFixture.h"
#include "controller/GDTController.h"
#include "events/ExEvent.h"
#include "ui/base/BaseFloor.h"
#include "ui/base/Person.h"
#include "ui/base/PersonPanel.h"

namespace {

using ui::base::Person;
using ui::base::PersonPanel;

// The game activity's part: lifts a pulled person into the drag layer.
class DragCatcher : public rt::Object {
public:
    void onDragStart(events::DragEvent& e) {
        ++starts;
        if (!lift) return;
        auto item = e.touchedPointItem ? e.touchedPointItem->view.lock() : nullptr;
        if (item) layer->addChild(item);
    }
    void onPanelMove(events::ExEvent& e) {
        if (auto* d = e.data<int>()) moves.push_back(*d);
    }
    rt::Container* layer = nullptr;
    bool lift = true;
    int starts = 0;
    std::vector<int> moves;
};

class PanelTest : public testbed::ItemFixture {
protected:
    PanelTest() {
        testbed::loadGameContent("ui.base.PersonPanel");
        host = std::make_shared<rt::Sprite>();
        scene->addChild(host);
        dragLayer = std::make_shared<rt::Sprite>();
        dragLayer->setName("dragLayer");
        host->addChild(dragLayer);
        vo::GameData::dragLayer = dragLayer.get();
        catcher.layer = dragLayer.get();
        host->addEventListener(events::DragEvent::DRAG_START, &catcher, &DragCatcher::onDragStart);
        makePanel();
    }

    // A fresh panel where the game activity puts it, laid out.
    void makePanel() {
        if (panel) host->removeChild(panel.get());
        dragLayer->removeChildren();
        panel = std::make_shared<PersonPanel>();
        panel->setX(1175);
        panel->addEventListener(PersonPanel::PANEL_MOVE, &catcher, &DragCatcher::onPanelMove);
        for (int n = 1; n <= 13; ++n) {
            auto p = panel->getPerson(n);
            // Without doll art a person would have nothing to press.
            if (p->getBounds(p.get()).width <= 0) {
                auto hit = std::make_shared<rt::Shape>();
                hit->graphics().beginFill(0x888888);
                hit->graphics().drawRect(-80, -300, 160, 300);
                hit->graphics().endFill();
                p->addChild(hit);
            }
        }
        host->addChildAt(panel, 0);
        frame(40);
    }

    // Taps the person button and lets the panel's movement end.
    void tapButton() {
        rt::Rect b = panel->btn()->getBounds(&stage);
        double x = b.x + b.width / 2, y = b.y + b.height * 0.6;
        press(kMouse, x, y);
        release(kMouse, x, y);
    }
    void open() {
        tapButton();
        frames(20, 40);
        ASSERT_TRUE(panel->isOpenShown());
    }
    // The stage point in the middle of a row person.
    rt::Point on(int n) {
        rt::Rect b = panel->getPerson(n)->getBounds(&stage);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    std::vector<std::string> rowNames() const {
        std::vector<std::string> names;
        for (auto& s : panel->persons()) names.push_back(s.view->name());
        return names;
    }
    std::vector<double> rowXs() const {
        std::vector<double> xs;
        for (auto& s : panel->persons()) xs.push_back(s.view->x());
        return xs;
    }
    double rowLeft() const { return panel->persons().front().view->x() - 120; }
    void settle() { frames(100, 40); }
    // Leaves only the given persons in the row (the others go nowhere).
    void rowOf(std::vector<int> keep) {
        std::vector<rt::DisplayObjectPtr> out;
        for (int n = 1; n <= 13; ++n)
            if (std::find(keep.begin(), keep.end(), n) == keep.end()) out.push_back(panel->getPerson(n));
        panel->initWithInfo(nullptr, out);
        frame(40);
    }

    std::shared_ptr<rt::Sprite> host;
    std::shared_ptr<rt::Sprite> dragLayer;
    std::shared_ptr<PersonPanel> panel;
    DragCatcher catcher;
};

std::vector<std::string> names(std::initializer_list<int> ns) {
    std::vector<std::string> out;
    for (int n : ns) out.push_back("person" + std::to_string(n));
    return out;
}

TEST_F(PanelTest, StartsClosedWithElevenPersonsCentredInNumberOrder) {
    EXPECT_EQ(panel->y(), PersonPanel::HIDE_Y);
    EXPECT_EQ(panel->btn()->currentFrame(), 1);
    EXPECT_TRUE(panel->personList()->visible());
    EXPECT_DOUBLE_EQ(panel->leftX(), -1175);
    EXPECT_DOUBLE_EQ(panel->screenWidth(), 1920);
    EXPECT_DOUBLE_EQ(panel->personList()->x(), -1175);
    EXPECT_EQ(rowNames(), names({2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_DOUBLE_EQ(panel->personWidths(), 11 * 240);
    for (size_t i = 0; i < panel->persons().size(); ++i) {
        auto& s = panel->persons()[i];
        EXPECT_DOUBLE_EQ(s.view->x(), -240 + 240.0 * i);
        EXPECT_DOUBLE_EQ(s.targetX, s.view->x());
        EXPECT_DOUBLE_EQ(s.view->y(), PersonPanel::ROW_Y + s.view->height());  // sunk while closed
    }
    // Persons by number, wherever they are; none outside 1..13.
    EXPECT_EQ(panel->getPerson(1)->name(), "person1");
    EXPECT_EQ(panel->getPerson(6)->parent(), nullptr);
    EXPECT_EQ(panel->getPerson(13)->name(), "person13");
    rt::Trace::clear();
    EXPECT_EQ(panel->getPerson(0), nullptr);
    EXPECT_EQ(panel->getPerson(14), nullptr);
    EXPECT_EQ(rt::Trace::lines().size(), 2u);
}

TEST_F(PanelTest, VerticalMoveBeyondThirtyPullsAPersonOut) {
    struct Case {
        double dx, dy;
        bool pulled;
    } cases[] = {{0, -30, false}, {0, 30, false}, {0, -30.5, true}, {0, 30.5, true}, {25, -31, true}};
    for (const auto& c : cases) {
        makePanel();
        open();
        catcher.starts = 0;
        rt::Point p = on(7);
        press(kMouse, p.x, p.y);
        move(kMouse, p.x + c.dx, p.y + c.dy);
        auto person = panel->getPerson(7);
        std::string what = "move " + std::to_string(c.dx) + "," + std::to_string(c.dy);
        EXPECT_EQ(catcher.starts, c.pulled ? 1 : 0) << what;
        EXPECT_EQ(person->parent() == dragLayer.get(), c.pulled) << what;
        EXPECT_EQ(panel->persons().size(), c.pulled ? 10u : 11u) << what;
        release(kMouse, p.x + c.dx, p.y + c.dy);
        if (c.pulled) {
            EXPECT_EQ(person->status(), Person::TALK) << what;
        }
    }
}

TEST_F(PanelTest, SidewaysMoveSlidesTheRowAndNoLongerPulls) {
    open();
    rt::Point p = on(7);
    double left = rowLeft();
    press(kMouse, p.x, p.y);
    move(kMouse, p.x + 31, p.y);  // decides: a slide
    EXPECT_DOUBLE_EQ(rowLeft(), left);
    move(kMouse, p.x + 50, p.y);  // the whole distance from the press
    EXPECT_DOUBLE_EQ(rowLeft(), left + 50);
    move(kMouse, p.x + 50, p.y - 200);  // a slide never turns into a pull
    EXPECT_EQ(catcher.starts, 0);
    EXPECT_EQ(panel->getPerson(7)->parent(), panel->personList());
    move(kMouse, p.x + 450, p.y);  // past the left end: 0.3 of the way
    EXPECT_DOUBLE_EQ(rowLeft(), left + 50 + 0.3 * 400);
    for (auto& s : panel->persons()) EXPECT_DOUBLE_EQ(s.targetX, s.view->x());
    release(kMouse, p.x + 450, p.y);
}

TEST_F(PanelTest, NarrowRowSlidesAtThreeTenthsAndEdgeCheckRecentresBeyondTwenty) {
    // Three persons, 720 wide, centred: left edge 600. The edge check moves
    // the row back only when it is more than 20 off centre.
    struct Case {
        double finger;
        double settledLeft;
    } cases[] = {{-66, 600 - 19.8}, {-70, 600}, {70, 600}};
    for (const auto& c : cases) {
        makePanel();
        rowOf({3, 4, 5});
        open();
        ASSERT_DOUBLE_EQ(rowLeft(), 600);
        rt::Point p = on(4);
        press(kMouse, p.x, p.y);
        move(kMouse, p.x + (c.finger > 0 ? 31 : -31), p.y);
        move(kMouse, p.x + c.finger, p.y);
        EXPECT_NEAR(rowLeft(), 600 + 0.3 * c.finger, 1e-9) << c.finger;
        release(kMouse, p.x + c.finger, p.y);
        settle();
        EXPECT_NEAR(rowLeft(), c.settledLeft, 1e-9) << c.finger;
        EXPECT_TRUE(panel->movements().empty());
    }
}

TEST_F(PanelTest, PullingOutOfAWideRowClosesTheGapKeepingTheMargins) {
    // Eleven persons hang 360 past either screen edge: the gap closes from both sides.
    open();
    rt::Point p = on(7);
    press(kMouse, p.x, p.y);
    move(kMouse, p.x, p.y - 100);
    release(kMouse, p.x, p.y - 100);
    settle();
    EXPECT_DOUBLE_EQ(rowLeft(), -240);
    // Slid so that the left overhang is under 120: the row ends flush with the left margin.
    makePanel();
    open();
    p = on(7);
    press(kMouse, p.x, p.y);
    move(kMouse, p.x + 31, p.y);
    move(kMouse, p.x + 310, p.y);  // left edge -50
    release(kMouse, p.x + 310, p.y);
    settle();
    ASSERT_DOUBLE_EQ(rowLeft(), -50);
    p = on(9);
    press(kMouse, p.x, p.y);
    move(kMouse, p.x, p.y - 100);
    release(kMouse, p.x, p.y - 100);
    settle();
    EXPECT_DOUBLE_EQ(rowLeft(), 20);
    auto xs = rowXs();
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_DOUBLE_EQ(xs[i] - xs[i - 1], 240);
}

TEST_F(PanelTest, DropsAreTakenOnlyByTheOpenPanelBelowTheLimit) {
    auto person = panel->getPerson(1);
    struct Case {
        bool open;
        double panelY;
        bool force;
        bool taken;
    } cases[] = {{false, 0, false, false},
                 {true, -80.5, false, false},
                 {true, -80, false, true},
                 {true, 50, false, true},
                 {false, -500, true, true}};
    for (const auto& c : cases) {
        makePanel();
        if (c.open) open();
        person = panel->getPerson(1);
        dragLayer->addChild(person);
        rt::Point at = dragLayer->globalToLocal(panel->localToGlobal({0, c.panelY}));
        person->setPosition(at.x, at.y);
        bool taken = panel->handlePerson(person, c.force);
        EXPECT_EQ(taken, c.taken) << c.panelY;
        EXPECT_EQ(person->parent(), c.taken ? panel->personList() : dragLayer.get()) << c.panelY;
        EXPECT_EQ(panel->persons().size(), c.taken ? 12u : 11u) << c.panelY;
    }
}

TEST_F(PanelTest, ADroppedPersonJoinsTheRowInPlace) {
    // Into an empty row: the centre of the screen.
    rowOf({});
    open();
    auto one = panel->getPerson(1);
    dragLayer->addChild(one);
    one->setPosition(300, 1060);
    ASSERT_TRUE(panel->handlePerson(one));
    EXPECT_DOUBLE_EQ(one->x(), 960);
    EXPECT_DOUBLE_EQ(panel->persons()[0].targetX, 960);
    EXPECT_DOUBLE_EQ(one->y(), PersonPanel::ROW_Y);

    // Into the wide row between persons 4 and 5: the neighbours make room, spacing stays 240.
    makePanel();
    open();
    auto six = panel->getPerson(6);
    dragLayer->addChild(six);
    six->setPosition(panel->getPerson(4)->x() + 100, 1060);
    ASSERT_TRUE(panel->handlePerson(six));
    EXPECT_EQ(rowNames(), names({2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13}));
    settle();
    auto xs = rowXs();
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_DOUBLE_EQ(xs[i] - xs[i - 1], 240) << i;
    EXPECT_EQ(six->parent(), panel->personList());
}

TEST_F(PanelTest, ButtonOpensAndClosesAndEveryFourthTapAsksForAnAd) {
    tapButton();
    EXPECT_EQ(catcher.moves, (std::vector<int>{-1}));
    frames(5, 40);
    EXPECT_DOUBLE_EQ(panel->y(), PersonPanel::SHOW_Y);
    EXPECT_EQ(panel->btn()->currentFrame(), 2);
    frames(10, 40);
    for (auto& s : panel->persons()) EXPECT_DOUBLE_EQ(s.view->y(), PersonPanel::ROW_Y);

    // A tap 0.05 s into a closing continues it... and one 0.05 s into an opening keeps opening.
    tapButton();
    EXPECT_EQ(catcher.moves.back(), 1);
    frame(50);
    tapButton();  // frame still 2: closing goes on
    frames(20, 40);
    EXPECT_DOUBLE_EQ(panel->y(), PersonPanel::HIDE_Y);
    EXPECT_EQ(panel->btn()->currentFrame(), 1);
    tapButton();
    frame(50);
    tapButton();  // frame still 1: opening goes on
    frames(20, 40);
    EXPECT_DOUBLE_EQ(panel->y(), PersonPanel::SHOW_Y);
    EXPECT_EQ(panel->btn()->currentFrame(), 2);

    // Taps 4, 8 and 12 ask for an interstitial; every tap is logged.
    EXPECT_EQ(panel->clickCount(), 1);  // five taps so far
    rt::Trace::clear();
    std::vector<int> asked;
    auto& ads = controller::GDTController::getInstance();
    for (int tap = 6; tap <= 12; ++tap) {
        frame(1000);
        uint32_t before = ads.lastShowTime();
        tapButton();
        if (ads.lastShowTime() != before) asked.push_back(tap);
    }
    EXPECT_EQ(asked, (std::vector<int>{8, 12}));
    auto lines = rt::Trace::lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[LOG]人物按钮"), 7);
}

TEST_F(PanelTest, IdleAfterTenSecondsWithoutActivity) {
    open();  // the tap is activity
    uint32_t t = panel->lastActive();
    EXPECT_EQ(t, rt::nowMs() - 20 * 40);
    struct Case {
        uint32_t after;
        bool idle;
    } cases[] = {{9999, false}, {10000, false}, {10001, true}};
    for (const auto& c : cases) {
        clock->set(t + c.after);
        EXPECT_EQ(panel->isIdle(), c.idle) << c.after;
    }
    // A press on the panel refreshes it; a drop does not.
    rt::Point p = on(7);
    press(kMouse, p.x, p.y);
    release(kMouse, p.x, p.y);
    EXPECT_EQ(panel->lastActive(), rt::nowMs());
    clock->set(rt::nowMs() + 20000);
    auto one = panel->getPerson(1);
    dragLayer->addChild(one);
    one->setPosition(900, 1060);
    ASSERT_TRUE(panel->handlePerson(one));
    EXPECT_TRUE(panel->isIdle());
}

TEST_F(PanelTest, PressWhileTheRowMovesPassesToTheSceneBehind) {
    open();
    int behind = 0;
    host->listen(
        MouseTouch::eventName(rt::PointerEvent::MOUSE_DOWN), [&](rt::Event&) { ++behind; }, &catcher);
    rt::Point p = on(7);
    press(kMouse, p.x, p.y);
    move(kMouse, p.x, p.y - 100);
    release(kMouse, p.x, p.y - 100);
    ASSERT_FALSE(panel->movements().empty());
    p = on(8);
    press(kMouse, p.x, p.y);
    release(kMouse, p.x, p.y);
    EXPECT_EQ(behind, 1);
    settle();
    p = on(8);
    press(kMouse, p.x, p.y);
    release(kMouse, p.x, p.y);
    EXPECT_EQ(behind, 1);  // at rest the panel stops the press
}

// --- scene changes -------------------------------------------------------

class PanelSceneTest : public PanelTest {
protected:
    PanelSceneTest() {
        floor = ui::base::BaseFloor::make<ui::base::BaseFloor>();
        host->addChildAt(floor, 0);
    }
    // A seat: a container holding two things around its occupant.
    std::shared_ptr<rt::Sprite> seatWith(int n) {
        auto seat = std::make_shared<rt::Sprite>();
        host->addChildAt(seat, 0);
        for (int i = 0; i < 2; ++i) seat->addChild(std::make_shared<rt::Sprite>());
        auto person = panel->getPerson(n);
        seat->addChildAt(person, 1);
        person->setPosition(40, 70);
        person->doAction(vo::ItemAction(vo::ItemAction::SIT));
        return seat;
    }
    void standOnFloor(int n, double x, double y) {
        auto person = panel->getPerson(n);
        floor->itemsLayer->addChild(person);
        floor->putItem(person.get(), {x, y});
    }
    std::shared_ptr<ui::base::BaseFloor> floor;
};

TEST_F(PanelSceneTest, SnapshotsCarryPersonsAcrossTwoSceneChanges) {
    ASSERT_TRUE(floor->itemsLayer);
    // The hall: person 1 seated, person 6 standing and asleep, the rest in the row.
    auto hallSeat = seatWith(1);
    standOnFloor(6, 900, 800);
    panel->getPerson(6)->setStatus(Person::SLEEP);
    panel->getPerson(1)->setStatus(Person::SAD);
    auto hall = panel->saveInfo();
    ASSERT_EQ(hall.cur.size(), 11u);
    EXPECT_EQ(hall.cur[0].view, panel->getPerson(2));
    ASSERT_EQ(hall.others.size(), 2u);
    const auto& seated = hall.others[0];
    EXPECT_EQ(seated.view, panel->getPerson(1));
    ASSERT_TRUE(seated.holder);
    EXPECT_EQ(seated.holder->parent(), hallSeat.get());
    EXPECT_EQ(hallSeat->getChildIndex(seated.holder.get()), 1);
    EXPECT_EQ(seated.holder->x(), 40);
    EXPECT_EQ(seated.holder->y(), 70);
    EXPECT_TRUE(seated.isSit);
    EXPECT_EQ(seated.status, Person::SAD);
    EXPECT_EQ(panel->getPerson(1)->parent(), nullptr);
    const auto& standing = hall.others[1];
    ASSERT_TRUE(standing.sinfo);
    EXPECT_FALSE(standing.holder);
    EXPECT_EQ(standing.sinfo->x, 900);
    EXPECT_EQ(panel->getPerson(6)->parent(), floor->itemsLayer.get());  // stays where it stands

    // Into a world whose furniture keeps persons 2 and 8; everyone else waits in the row.
    auto worldSeat = seatWith(2);
    seatWith(8);
    panel->initWithInfo(nullptr, {panel->getPerson(2), panel->getPerson(8)});
    EXPECT_EQ(panel->y(), PersonPanel::HIDE_Y);
    frame(40);
    EXPECT_EQ(rowNames(), names({1, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13}));
    EXPECT_EQ(panel->getPerson(2)->parent(), worldSeat.get());
    // Person 3 takes a second seat of the world; the world is left.
    auto worldSeat2 = seatWith(3);
    auto world = panel->saveInfo();
    EXPECT_EQ(world.cur.size(), 10u);
    EXPECT_EQ(world.others.size(), 3u);

    // Back in the hall: seat and floor get their persons back, placeholders go.
    panel->initWithInfo(&hall);
    EXPECT_EQ(panel->getPerson(1)->parent(), hallSeat.get());
    EXPECT_EQ(hallSeat->getChildIndex(panel->getPerson(1).get()), 1);
    EXPECT_EQ(hallSeat->numChildren(), 3);
    EXPECT_EQ(panel->getPerson(1)->status(), Person::NORMAL);
    EXPECT_TRUE(panel->getPerson(1)->isSit);
    EXPECT_EQ(panel->getPerson(6)->status(), Person::SLEEP);
    EXPECT_EQ(panel->getPerson(6)->getSceneInfo(), hall.others[1].sinfo);
    EXPECT_NE(std::find(floor->sceneItems.begin(), floor->sceneItems.end(), hall.others[1].sinfo),
              floor->sceneItems.end());
    frame(40);
    EXPECT_EQ(rowNames(), names({2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_DOUBLE_EQ(rowLeft(), -360);  // laid out afresh, centred

    // And the world again: its seated persons return to their seats.
    panel->initWithInfo(&world);
    EXPECT_EQ(panel->getPerson(2)->parent(), worldSeat.get());
    EXPECT_EQ(panel->getPerson(3)->parent(), worldSeat2.get());
    EXPECT_EQ(worldSeat2->numChildren(), 3);
    frame(40);
    EXPECT_EQ(rowNames(), names({1, 4, 5, 6, 7, 9, 10, 11, 12, 13}));
}

TEST_F(PanelSceneTest, PersonsWithoutAPlaceLandInTheRow) {
    // Still in the drag layer when the scene is left: it goes into the row.
    open();
    rt::Point p = on(7);
    press(kMouse, p.x, p.y);
    move(kMouse, p.x, p.y - 100);
    ASSERT_EQ(panel->getPerson(7)->parent(), dragLayer.get());
    auto info = panel->saveInfo();
    release(kMouse, p.x, p.y - 100);
    EXPECT_EQ(panel->getPerson(7)->parent(), panel->personList());
    EXPECT_TRUE(std::any_of(info.cur.begin(), info.cur.end(), [&](auto& c) { return c.view == panel->getPerson(7); }));

    // A seat taken down since the snapshot, a floor record that is gone: the row takes them.
    auto seat = seatWith(1);
    standOnFloor(6, 900, 800);
    info = panel->saveInfo();
    host->removeChild(seat.get());
    seat->removeChildren();
    floor->removeItem(panel->getPerson(6).get());
    rt::Trace::clear();
    panel->initWithInfo(&info);
    frame(40);
    EXPECT_EQ(panel->getPerson(1)->parent(), panel->personList());
    EXPECT_EQ(panel->getPerson(6)->parent(), panel->personList());
    EXPECT_EQ(panel->persons().size(), 13u);
    EXPECT_EQ(rt::Trace::lines().size(), 2u);
}

TEST_F(PanelSceneTest, RestoreCancelsPressesAndMovementsOfTheOldRow) {
    open();
    rt::Point p = on(7);
    press(kMouse, p.x, p.y);  // held, not yet pulled
    auto info = panel->saveInfo();
    panel->initWithInfo(&info);
    auto seat = seatWith(7);  // the scene puts the person elsewhere
    move(kMouse, p.x, p.y - 100);
    EXPECT_EQ(catcher.starts, 0);
    EXPECT_EQ(panel->getPerson(7)->parent(), seat.get());
    release(kMouse, p.x, p.y - 100);
}

}  // namespace
