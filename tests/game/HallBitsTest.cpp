// The hall's small pieces in the running game: the passport on the floor is
// picked up and put down like any item, the donut is eaten by a doll and
// comes back, the clocks and flowers stay put.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DragRouter.h"
#include "GameApp.h"
#include "SoundItemFixture.h"
#include "rt/assets/Library.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/aiqinhai/Donut4.h"
#include "ui/base/BaseFloor.h"
#include "ui/base/DarkLayer.h"
#include "ui/base/NormalSceneItem.h"
#include "ui/base/Person.h"
#include "ui/shiwai/Passport.h"
#include "vo/Constant.h"
#include "vo/FloorVo.h"

namespace game {
void registerGameClasses();
}

namespace {

using ui::base::InteractiveObj;

class HallBitsTest : public testbed::SoundItemFixture {
protected:
    static void SetUpTestSuite() {
        if (!rt::ClassRegistry::has("ui.shiwai.Passport")) game::registerGameClasses();
    }
    HallBitsTest() {
        if (!rt::Library::instance().has("ui.shiwai.YouLeChang"))
            rt::Library::instance().loadFolder(std::string(ASSETS_DIR) + "/document");
        game = GameApp::getInstance();
        scene->addChild(game);
        frame(40);
    }
    ~HallBitsTest() override {
        game->releaseAllDrag();
        if (!game->floorVos.empty()) game->floorVos[0]->setX(-400);
        if (game->parent()) game->parent()->removeChild(game.get());
    }

    ui::base::BaseFloor* hall() { return game->currentFloor(); }
    rt::DisplayObjectPtr itemOf(const std::string& cls) {
        for (const auto& rec : hall()->sceneItems)
            if (rec->itemClassName() == cls) return rec->view();
        return nullptr;
    }
    vo::SceneItemInfo* recordOf(const rt::DisplayObject* view) {
        for (const auto& rec : hall()->sceneItems)
            if (rec->view().get() == view) return rec.get();
        return nullptr;
    }
    // Presses at a point, then moves far enough to start a drag.
    void pickUp(const rt::Point& at) {
        press(kMouse, at.x, at.y);
        move(kMouse, at.x + 30, at.y);
    }

    std::shared_ptr<GameApp> game;
};

TEST_F(HallBitsTest, PiecesAreTheirClassesWithTightAreasAtTheirFeet) {
    ASSERT_NE(hall(), nullptr);
    struct Case {
        const char* cls;
        bool item;
        double maxW, maxH;
    };
    const Case cases[] = {{"ui.shiwai.ClockGroup", false, 300, 140},
                          {"ui.shiwai.ShiwaiFlowers", false, 270, 280},
                          {"ui.shiwai.Passport", true, 100, 70},
                          {"ui.aiqinhai.Donut4", true, 100, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        auto view = itemOf(c.cls);
        ASSERT_NE(view, nullptr);
        auto* scene = dynamic_cast<ui::ISceneItem*>(view.get());
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(dynamic_cast<InteractiveObj*>(view.get()) != nullptr, c.item);
        EXPECT_EQ(dynamic_cast<ui::base::NormalSceneItem*>(view.get()) != nullptr, !c.item);
        rt::Rect area = scene->getPlaceArea();
        EXPECT_GT(area.width, 0);
        EXPECT_LE(area.width, c.maxW);
        EXPECT_LE(area.height, c.maxH);
        // Things on the floor stand on their table point; the clocks hang from it.
        if (std::string(c.cls) == "ui.shiwai.ClockGroup") {
            EXPECT_NEAR(area.top(), -6, 2);
        } else {
            EXPECT_NEAR(area.bottom(), 0, 2.5);
        }
    }
    auto* passport = dynamic_cast<InteractiveObj*>(itemOf("ui.shiwai.Passport").get());
    EXPECT_EQ(passport->type, 0);  // no item type names a passport
    auto* donut = dynamic_cast<ui::base::FoodItem*>(itemOf("ui.aiqinhai.Donut4").get());
    ASSERT_NE(donut, nullptr);
    EXPECT_TRUE(vo::Constant::isEatable(donut->type));
    EXPECT_TRUE(vo::Constant::isCake(donut->type));
}

TEST_F(HallBitsTest, ThePassportIsCarriedAndStaysWhereItIsPutDown) {
    auto view = itemOf("ui.shiwai.Passport");
    auto* passport = dynamic_cast<ui::shiwai::Passport*>(view.get());
    ASSERT_NE(passport, nullptr);
    ASSERT_TRUE(passport->isOnStage());
    auto* layer = passport->parent();
    const rt::Point start{passport->x(), passport->y()};

    // Lifted from the middle of its cover and carried left and a little down.
    const rt::Point grip = passport->localToGlobal({0, -30});
    pickUp(grip);
    ASSERT_EQ(game->drags().dragedArr().size(), 1u);
    EXPECT_EQ(passport->parent(), game->dragLayer.get());
    move(kMouse, grip.x - 220, grip.y + 40);
    release(kMouse, grip.x - 220, grip.y + 40);
    frames(75, 40);  // three seconds: it neither falls nor goes home

    EXPECT_TRUE(game->drags().dragedArr().empty());
    EXPECT_EQ(passport->parent(), layer);
    EXPECT_TRUE(passport->visible());
    EXPECT_NEAR(passport->x(), start.x - 220, 1);
    EXPECT_NEAR(passport->y(), start.y + 40, 1);
    vo::SceneItemInfo* rec = recordOf(passport);
    ASSERT_NE(rec, nullptr);
    EXPECT_NEAR(rec->x, passport->x(), 1);
    EXPECT_NEAR(rec->y, passport->y(), 1);

    // Carried back, for the tests that follow.
    const rt::Point back = passport->localToGlobal({0, -30});
    pickUp(back);
    move(kMouse, grip.x, grip.y);
    release(kMouse, grip.x, grip.y);
    frames(10, 40);
    EXPECT_NEAR(passport->x(), start.x, 1);
    EXPECT_NEAR(passport->y(), start.y, 1);
}

TEST_F(HallBitsTest, TheDonutIsEatenByADollAndComesBack) {
    if (!rt::Library::instance().has("ui.base.SmallPerson")) GTEST_SKIP() << "no doll art";
    // The donut (table x 8089) in the middle of the screen.
    game->floorVos[0]->setX(960 - (8089 + 400));
    frame(40);
    auto view = itemOf("ui.aiqinhai.Donut4");
    auto* donut = dynamic_cast<ui::aiqinhai::Donut4*>(view.get());
    ASSERT_NE(donut, nullptr);
    ASSERT_TRUE(donut->isOnStage());
    auto* layer = donut->parent();
    const rt::Point start{donut->x(), donut->y()};

    auto person = rt::ClassRegistry::createAs<ui::base::Person>("ui.base.SmallPerson");
    ASSERT_NE(person, nullptr);
    const rt::Point at = game->view->globalToLocal({1400, 950});
    person->setPosition(at.x, at.y);
    game->view->addChild(person);
    frame(40);

    pickUp(donut->localToGlobal({0, -24}));
    ASSERT_EQ(game->drags().dragedArr().size(), 1u);
    EXPECT_EQ(person->status(), ui::base::Person::NORMAL);
    // One move puts the donut's middle on the doll's food point: a bite.
    rt::Rect r = donut->getValidRect(person.get());
    rt::Point mid{r.x + r.width / 2, r.y + r.height / 2};
    rt::Point a = person->localToGlobal(mid), b = person->localToGlobal(person->foodPoint());
    rt::Point pointer{donut->localToGlobal({0, -24}).x + b.x - a.x, donut->localToGlobal({0, -24}).y + b.y - a.y};
    move(kMouse, pointer.x, pointer.y);
    EXPECT_EQ(person->status(), ui::base::Person::EAT);
    EXPECT_EQ(plays("FX_EAT"), 1);
    EXPECT_TRUE(game->drags().dragedArr().empty());  // eaten: the drag is over
    release(kMouse, pointer.x, pointer.y);

    // After its wait it drops back onto the spot it was picked up from, whole.
    frames(75, 40);
    EXPECT_EQ(donut->parent(), layer);
    EXPECT_TRUE(donut->visible());
    EXPECT_FALSE(donut->isEated());
    EXPECT_NEAR(donut->x(), start.x, 0.5);
    EXPECT_NEAR(donut->y(), start.y, 0.5);
    game->view->removeChild(person.get());
}

}  // namespace
