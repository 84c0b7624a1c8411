// The game activity in the hall: its layers and world table, the reports it
// answers, and the drag routing with its edge scrolling.
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/game/ItemFixture.h"
#include "DragRouter.h"
#include "GameApp.h"
#include "SceneScroller.h"
#include "ZhuanChang.h"
#include "events/ExEvent.h"
#include "rt/assets/Library.h"
#include "ui/base/BaseFloor.h"
#include "ui/base/FoodItem.h"
#include "ui/base/Person.h"
#include "ui/base/PersonPanel.h"
#include "ui/shiwai/YouLeChangDark.h"
#include "vo/HookData.h"
#include "vo/LampData.h"

namespace {

using testbed::ProbeItem;

// Food that a doll bites while it passes: eaten on its first drag move.
class BittenFood : public ui::base::FoodItem {
public:
    BittenFood() {
        graphics().beginFill(0x88cc33);
        graphics().drawRect(-40, -80, 80, 80);
        graphics().endFill();
    }
    void doAction(const vo::ItemAction& action) override {
        FoodItem::doAction(action);
        actions.push_back(action.type);
        if (action.type == vo::ItemAction::DRAG_MOVE) doEat();
    }
    void reborn() override { ++reborns; }
    std::vector<std::string> actions;
    int reborns = 0;
};

class GameAppTest : public testbed::ItemFixture {
protected:
    GameAppTest() {
        if (!rt::Library::instance().has("ui.shiwai.YouLeChang"))
            rt::Library::instance().loadFolder(std::string(ASSETS_DIR) + "/document");
        game = GameApp::getInstance();
        scene->addChild(game);
    }
    ~GameAppTest() override {
        // The activity lives for the run: leave it as the shell expects it.
        game->releaseAllDrag();
        game->dispatchEvent(events::ExEvent("HOOK", vo::HookData{false}));
        game->dispatchEvent(rt::Event("StopShake"));
        if (!game->floorVos.empty()) game->floorVos[0]->setX(-400);
        if (game->parent()) game->parent()->removeChild(game.get());
    }

    // An item in the hall layer, sending "drag_start" as a press at its foot.
    std::shared_ptr<ProbeItem> startDrag(int id, double x, double y) {
        auto item = addItem(*game->view, x, y);
        auto record = std::make_shared<vo::TouchedPointItem>(item.get());
        record->touchedId = id;
        record->curPoint = {x, y};
        item->dispatchEvent(events::DragEvent(events::DragEvent::DRAG_START, nullptr, record));
        return item;
    }
    static int count(const ProbeItem& item, const char* action) {
        return static_cast<int>(std::count(item.actions.begin(), item.actions.end(), action));
    }

    std::shared_ptr<GameApp> game;
};

TEST_F(GameAppTest, LayersWorldTableAndHallBounds) {
    std::vector<std::string> names;
    for (int i = 0; i < static_cast<int>(game->numChildren()); ++i) names.push_back(game->getChildAt(i)->name());
    EXPECT_EQ(names, (std::vector<std::string>{"view", "storeLayer", "personPanel", "dragLayer", "viewDarkLayer",
                                               "storeDarkLayer", "effectLayer", "zhuanChang", "darkLayer"}));
    EXPECT_EQ(game->personPanel()->x(), 1175);
    EXPECT_FALSE(game->viewDarkLayer->mouseChildren());
    EXPECT_FALSE(game->storeDarkLayer->mouseChildren());
    EXPECT_FALSE(game->darkLayer->visible());
    EXPECT_FALSE(game->zhuanChang->visible());

    EXPECT_DOUBLE_EQ(game->screenWidth(), 1920);
    EXPECT_DOUBLE_EQ(game->minX(), 1920 - 11408);
    EXPECT_DOUBLE_EQ(game->factor(), 400.0 / 1920);
    EXPECT_DOUBLE_EQ(game->storeInfos.at("AiJi").x, 960 - 2830);
    EXPECT_DOUBLE_EQ(game->storeInfos.at("AiJi").minX, 1920 - 8800);
    EXPECT_DOUBLE_EQ(game->storeInfos.at("NanJi").x, 960 - 1400);
    ASSERT_EQ(game->floorVos.size(), 1u);
    EXPECT_EQ(game->floorVos[0]->x(), -400);
    EXPECT_EQ(game->floorVos[0]->view()->parent(), game->view.get());

    // A wider screen shows more of the hall and recomputes the table.
    controller::ScreenSolution::getInstance().update(2400, 1080);
    EXPECT_DOUBLE_EQ(game->screenWidth(), 2400);
    EXPECT_DOUBLE_EQ(game->minX(), 2400 - 11408);
    EXPECT_DOUBLE_EQ(game->storeInfos.at("AiJi").x, 1200 - 2830);
    EXPECT_EQ(game->floorVos[0]->x(), -400);
    controller::ScreenSolution::getInstance().update(1920, 1080);
}

TEST_F(GameAppTest, LampOpensTheHallHoleAndUnknownNamesChangeNothing) {
    auto* dark = dynamic_cast<ui::shiwai::YouLeChangDark*>(game->currentDark());
    ASSERT_NE(dark, nullptr);
    if (!dark->lamp1) GTEST_SKIP() << "no lamp1 hole in the art";
    bool before = dark->lamp1->visible();
    game->view->dispatchEvent(events::ExEvent("Lamp", vo::LampData{"lamp1", !before}, true));
    EXPECT_EQ(dark->lamp1->visible(), !before);
    game->view->dispatchEvent(events::ExEvent("Lamp", vo::LampData{"lamp99", true}, true));
    EXPECT_EQ(dark->lamp1->visible(), !before);
}

TEST_F(GameAppTest, DragsRouteTheirOwnPointerAndHookAndShakeLockApart) {
    // The mouse picks an item up the real way: press, then 30 units.
    auto first = addItem(*game->view, 900, 900);
    press(kMouse, 900, 850);
    move(kMouse, 930, 850);
    ASSERT_EQ(game->drags().dragedArr().size(), 1u);
    EXPECT_FALSE(game->scroller().isSliding());  // a press on an item never slides the scene
    auto second = startDrag(7, 1100, 900);
    ASSERT_EQ(game->drags().dragedArr().size(), 2u);
    EXPECT_EQ(first->parent(), game->dragLayer.get());
    EXPECT_EQ(second->parent(), game->dragLayer.get());
    EXPECT_EQ(count(*first, "DragStart"), 1);
    EXPECT_EQ(count(*second, "DragStart"), 0);  // only the first drag is told

    // The mouse moves only its own item.
    move(kMouse, 950, 850);
    double x0 = first->x(), y0 = first->y();
    move(kMouse, 1000, 800);
    EXPECT_DOUBLE_EQ(first->x(), x0 + 50);
    EXPECT_DOUBLE_EQ(first->y(), y0 - 50);
    EXPECT_DOUBLE_EQ(second->x(), 1100);
    EXPECT_EQ(count(*first, "DragMove"), 2);
    EXPECT_EQ(count(*second, "DragMove"), 0);

    // Edge zones: full speed at the screen edge, half at a tenth of the width.
    move(kMouse, 0, 850);
    EXPECT_DOUBLE_EQ(game->scroller().dragAutoSpeed(), 2);
    move(kMouse, 192, 850);
    EXPECT_DOUBLE_EQ(game->scroller().dragAutoSpeed(), 1);
    frame(40);  // the hall cannot go past its left end
    EXPECT_DOUBLE_EQ(game->sceneX(), -400);
    move(kMouse, 1920, 850);
    EXPECT_DOUBLE_EQ(game->scroller().dragAutoSpeed(), -2);
    frame(40);
    EXPECT_DOUBLE_EQ(game->sceneX(), -480);
    move(kMouse, 960, 850);
    EXPECT_DOUBLE_EQ(game->scroller().dragAutoSpeed(), 0);

    // The mouse lifts: only its item drops, through the floor onto the ground.
    release(kMouse, 960, 850);
    EXPECT_EQ(game->drags().dragedArr().size(), 1u);
    EXPECT_EQ(count(*first, "DragStop"), 1);
    EXPECT_EQ(count(*first, "Handled"), 1);
    EXPECT_NE(first->parent(), game->dragLayer.get());
    EXPECT_EQ(count(*second, "DragStop"), 0);

    // "HOOK" drops what is still dragged, then locks the input.
    game->view->dispatchEvent(events::ExEvent("HOOK", vo::HookData{true}, true));
    EXPECT_TRUE(game->drags().dragedArr().empty());
    EXPECT_EQ(count(*second, "DragStop"), 1);
    EXPECT_EQ(count(*second, "Handled"), 1);
    EXPECT_FALSE(game->mouseChildren());

    // A shake holds its own lock: "HOOK" false does not lift it.
    game->setPosition(0, 0);
    game->view->dispatchEvent(events::ExEvent("StartShake", {}, true));
    game->view->dispatchEvent(events::ExEvent("HOOK", vo::HookData{false}, true));
    EXPECT_FALSE(game->mouseChildren());
    frame(40);
    EXPECT_LE(std::abs(game->x()), 5);
    EXPECT_LE(std::abs(game->y()), 5);
    game->view->dispatchEvent(events::ExEvent("StopShake", {}, true));
    EXPECT_TRUE(game->mouseChildren());
    EXPECT_DOUBLE_EQ(game->x(), 0);
    EXPECT_DOUBLE_EQ(game->y(), 0);
    // A stop with no shake only turns input on.
    game->view->dispatchEvent(events::ExEvent("StopShake", {}, true));
    EXPECT_TRUE(game->mouseChildren());
}

TEST_F(GameAppTest, APersonLiftedAsASecondDragLeavesItsSeatOrRope) {
    auto first = startDrag(3, 900, 900);
    auto person = game->personPanel()->getPerson(9);
    for (bool rope : {false, true}) {
        SCOPED_TRACE(rope);
        person->setPosition(1300, 900);
        game->view->addChild(person);
        if (rope)
            person->doAction(vo::ItemAction(vo::ItemAction::ON_ROPE, {1300, 900}));
        else
            person->doAction(vo::ItemAction(vo::ItemAction::SIT));
        ASSERT_TRUE(person->isSit || person->isOnRope);
        auto rec = std::make_shared<vo::TouchedPointItem>(person.get());
        rec->touchedId = 4;
        rec->curPoint = {1300, 900};
        person->dispatchEvent(events::DragEvent(events::DragEvent::DRAG_START, nullptr, rec));
        ASSERT_EQ(game->drags().dragedArr().size(), 2u);
        EXPECT_FALSE(person->isSit);
        EXPECT_FALSE(person->isOnRope);
        EXPECT_EQ(person->rotation(), 0);
        EXPECT_EQ(person->status(), ui::base::Person::HAPPY);
        game->releaseAllDrag();
        first = startDrag(3, 900, 900);
    }
    EXPECT_EQ(count(*first, "DragStart"), 1);
    game->releaseAllDrag();
    game->personPanel()->addPerson(person);
}

TEST_F(GameAppTest, EatenFoodLeavesTheDragAndPersonsGoToTheOpenPanelFirst) {
    auto food = std::make_shared<BittenFood>();
    food->setPosition(900, 900);
    game->view->addChild(food);
    auto record = std::make_shared<vo::TouchedPointItem>(food.get());
    record->touchedId = static_cast<int>(kMouse);
    record->curPoint = {900, 900};
    food->dispatchEvent(events::DragEvent(events::DragEvent::DRAG_START, nullptr, record));
    ASSERT_EQ(game->drags().dragedArr().size(), 1u);
    move(kMouse, 950, 880);
    EXPECT_TRUE(game->drags().dragedArr().empty());
    EXPECT_EQ(food->reborns, 1);
    game->releaseAllDrag();
    EXPECT_EQ(std::count(food->actions.begin(), food->actions.end(), "DragStop"), 0);
    EXPECT_EQ(std::count(food->actions.begin(), food->actions.end(), "Handled"), 0);
    game->view->removeChild(food.get());

    // A person let go over the closed panel goes to the floor; over the open
    // one, into its row.
    auto panel = game->personPanel();
    auto person = panel->getPerson(12);
    for (bool open : {false, true}) {
        if (open) {
            panel->btn()->dispatchEvent(rt::PointerEvent(rt::PointerEvent::CLICK, 0, 0, static_cast<int>(kMouse)));
            frames(10, 40);
            ASSERT_TRUE(panel->isOpenShown());
        }
        // Lifted from where it is, as the panel or the floor hands it over.
        person->setPosition(1100, 1060 - game->view->y());  // the open panel lifts the scene
        game->view->addChild(person);
        if (auto* floor = game->currentFloor()) floor->removeItem(person.get());
        auto rec = std::make_shared<vo::TouchedPointItem>(person.get());
        rec->touchedId = static_cast<int>(kMouse);
        rec->curPoint = {1100, 1060};
        person->dispatchEvent(events::DragEvent(events::DragEvent::DRAG_START, nullptr, rec));
        ASSERT_EQ(game->drags().dragedArr().size(), 1u);
        game->releaseAllDrag();
        EXPECT_EQ(person->parent() == panel->personList(), open) << (open ? "open" : "closed");
    }
    panel->closePanel();
    frames(30, 40);
}

}  // namespace
