// Egypt furnished: every row of its table built at the first entry, the
// stools and benches, the statue that opens the explorer view, and the fish.
#include <gtest/gtest.h>

#include <set>

#include "../support/game/GameContent.h"
#include "../support/game/SoundItemFixture.h"
#include "core/DayNightListener.h"
#include "rt/assets/Packages.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/time/Random.h"
#include "ui/ExplorerWrapper.h"
#include "ui/Store.h"
#include "ui/aiji/BigChair1.h"
#include "ui/aiji/BigChair2.h"
#include "ui/aiji/DengZi.h"
#include "ui/aiji/DiaoXiangEyes.h"
#include "ui/aiji/Fish.h"
#include "ui/base/Hat.h"
#include "ui/base/Person.h"
#include "vo/AiJiItems.h"
#include "vo/Constant.h"

namespace {

using namespace ui::aiji;
using testbed::ProbeItem;

class EgyptFurnitureTest : public testbed::SoundItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.aiji.DengZi"); }
    ~EgyptFurnitureTest() override {
        if (!core::DayNightListener::getInstance().isDay()) core::DayNightListener::getInstance().change();
    }
    template <class T>
    std::shared_ptr<T> place(const std::string& cls, double x = 1000, double y = 800) {
        auto view = rt::ClassRegistry::createAs<T>(cls);
        view->setPosition(x, y);
        scene->addChild(view);
        return view;
    }
    std::shared_ptr<ui::base::Person> person() {
        return rt::ClassRegistry::createAs<ui::base::Person>("ui.base.SmallPerson");
    }
    void tap(rt::DisplayObject& view, rt::Point at) {
        rt::Point p = view.localToGlobal(at);
        press(kMouse, p.x, p.y);
        frame(20);
        release(kMouse, p.x, p.y);
        frame(20);
    }
};

TEST_F(EgyptFurnitureTest, EveryRowIsBuiltAtTheFirstEntry) {
    const auto& rows = vo::AiJiItems::ITEMS;
    for (const auto& row : rows) EXPECT_TRUE(rt::ClassRegistry::has(row.c)) << row.c;
    auto world = rt::ClassRegistry::createAs<ui::Store>("ui.aiji.AiJi");
    world->setX(-400);
    scene->addChild(world);
    ASSERT_GE(world->sceneItems.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const auto& rec = world->sceneItems[i];
        SCOPED_TRACE(testing::Message() << "row " << i + 1 << " " << row.c);
        EXPECT_EQ(rec->itemClassName(), row.c);
        EXPECT_DOUBLE_EQ(rec->x, row.x + 400);
        EXPECT_DOUBLE_EQ(rec->y, row.y);
        EXPECT_EQ(rec->isStatic, row.isStatic);
        EXPECT_EQ(rec->isTop, row.isTop);
        auto view = rec->view();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->className(), row.c);
        EXPECT_EQ(view->name(), row.n);
        
    }
    for (const auto& line : rt::Trace::lines()) {
        EXPECT_EQ(line.find("Error"), std::string::npos) << line;
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    }
}

TEST_F(EgyptFurnitureTest, AStoolSeatsWithinReachAndPushesItsOldOccupantOff) {
    auto stool = place<DengZi>("ui.aiji.DengZi");
    auto near = person();
    ASSERT_TRUE(dropAt(*stool, near, 59, 40));
    frames(40, 40);
    EXPECT_EQ(near->parent(), stool->container.get());
    EXPECT_NEAR(near->x(), 1, 1e-6);
    EXPECT_NEAR(near->y(), -6, 1e-6);
    EXPECT_FALSE(dropAt(*stool, person(), 60, 40));
    EXPECT_FALSE(dropAt(*stool, person(), 0, 50));

    // A hat over the seated doll's head: the stool takes it and the doll makes room.
    probe.seen.clear();
    auto hat = std::make_shared<ProbeItem>(80, 60, vo::Constant::TYPE_HAT);
    ASSERT_TRUE(dropAt(*stool, hat, 30, 5));
    EXPECT_EQ(hat->parent(), stool->container.get());
    EXPECT_NE(near->parent(), stool->container.get());
    const rt::Point pushedFrom = scene->globalToLocal(stool->localToGlobal({1, -6}));
    frames(40, 40);
    rt::Point at = scene->globalToLocal(near->parent()->localToGlobal({near->x(), near->y()}));
    EXPECT_NEAR(at.x, pushedFrom.x + 100, 1e-6);
    EXPECT_NEAR(at.y, pushedFrom.y + 100, 1e-6);
    ASSERT_FALSE(probe.seen.empty());  // released into the drop search, not lost
    EXPECT_EQ(probe.seen.back().type, events::DragEvent::DRAG_DROP);
    EXPECT_EQ(probe.seen.back().lastHandler, static_cast<ui::base::IDropHandler*>(stool.get()));
    EXPECT_EQ(stool->occupant(), hat.get());
    // The hat sits centred on the seat, its bottom at -32.
    EXPECT_NEAR(hat->getValidRect(stool->container.get()).bottom(), -32, 1e-6);
    EXPECT_NEAR(hat->getValidRect(stool->container.get()).x + 40, 0, 1e-6);
}

TEST_F(EgyptFurnitureTest, AnItemOnAStoolStandsByHalfItsBottomOffset) {
    auto stool = place<DengZi>("ui.aiji.DengZi");
    auto item = std::make_shared<ProbeItem>(100, 40);
    item->bottomOffset = -40;
    ASSERT_TRUE(dropAt(*stool, item, 50, 0));
    frames(40, 40);
    EXPECT_NEAR(item->getValidRect(stool->container.get()).bottom(), -12, 1e-6);
    EXPECT_FALSE(dropAt(*stool, std::make_shared<ProbeItem>(100, 40), 0, 10));   // bottom 10: too low
    EXPECT_FALSE(dropAt(*stool, std::make_shared<ProbeItem>(100, 40), 60, 0));   // centre 60 across
}

TEST_F(EgyptFurnitureTest, TheRabbitBenchHoldsItemsWithinItsSeatAndRefusesPersons) {
    auto bench = place<BigChair1>("ui.aiji.BigChair1");
    ASSERT_EQ(bench->container->numChildren(), 3);  // the rabbit's pieces
    bench->container->removeChildren();
    struct Case {
        double foot, endFoot;
    };
    for (const Case& c : {Case{50, 35}, Case{-8, -4}, Case{20, 20}}) {
        auto item = std::make_shared<ProbeItem>(100, 40);
        ASSERT_TRUE(dropAt(*bench, item, 0, c.foot)) << c.foot;
        frames(40, 40);
        EXPECT_NEAR(item->getValidRect(bench->container.get()).bottom(), c.endFoot, 1e-6) << c.foot;
    }
    EXPECT_FALSE(dropAt(*bench, std::make_shared<ProbeItem>(100, 40), 0, 60));
    EXPECT_FALSE(dropAt(*bench, std::make_shared<ProbeItem>(100, 40), 0, -9));
    EXPECT_FALSE(dropAt(*bench, std::make_shared<ProbeItem>(100, 40), 210, 20));  // right edge 260
    EXPECT_FALSE(dropAt(*bench, person(), 0, 20));

    auto other = place<BigChair2>("ui.aiji.BigChair2", 300, 800);
    EXPECT_FALSE(dropAt(*other, std::make_shared<ProbeItem>(100, 40), 0, 20));
    EXPECT_FALSE(dropAt(*other, person(), 0, 20));
}

TEST_F(EgyptFurnitureTest, TheStatueFadesWithTheNightAndATapOpensTheExplorer) {
    auto statue = place<DiaoXiangEyes>("ui.aiji.DiaoXiangEyes", 900, 500);
    auto day = statue->getChildByName("dayView");
    auto night = statue->getChildByName("nightView");
    ASSERT_TRUE(day && night);
    EXPECT_EQ(day->alpha(), 1);
    EXPECT_EQ(night->alpha(), 0);
    auto& flag = core::DayNightListener::getInstance();
    flag.change();
    frames(4, 40);  // part of the way
    const double mid = night->alpha();
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 1);
    flag.change();  // back to day from where the fade is
    frame(40);
    EXPECT_LT(night->alpha(), mid);
    EXPECT_GT(day->alpha(), 1 - mid);
    frames(20, 40);
    EXPECT_EQ(day->alpha(), 1);
    EXPECT_EQ(night->alpha(), 0);
    flag.change();
    frames(20, 40);
    EXPECT_EQ(day->alpha(), 0);
    EXPECT_EQ(night->alpha(), 1);

    const std::string savedRoot = rt::Packages::root();
    rt::Packages::setRoot(ASSETS_DIR);
    auto explorer = ui::ExplorerWrapper::getInstance();
    stage.addChild(explorer);
    frames(2);
    ASSERT_TRUE(explorer->game());
    EXPECT_FALSE(explorer->visible());
    tap(*statue, {0, 0});
    EXPECT_TRUE(explorer->visible());
    rt::Packages::setRoot(savedRoot);
}

TEST_F(EgyptFurnitureTest, ATapMakesARandomFishJumpOnceAndSplash) {
    rt::Random::seed(1);
    auto fish = place<Fish>("ui.aiji.Fish", 600, 900);
    EXPECT_FALSE(fish->isJumping());
    std::set<int> kinds;
    for (int jump = 0; jump < 12; ++jump) {
        const int splashes = plays("FX_FISH_IN_WATER");
        tap(*fish, {0, 0});
        ASSERT_TRUE(fish->isJumping());
        auto one = std::dynamic_pointer_cast<rt::MovieClip>(fish->getChildByName("fish"));
        ASSERT_TRUE(one);
        kinds.insert(one->currentFrame());
        // A storm of taps during the jump changes nothing.
        for (int i = 0; i < 3; ++i) tap(*fish, {0, 0});
        EXPECT_EQ(one.get(), fish->getChildByName("fish").get());
        frames(fish->totalFrames() + 2, 40);
        EXPECT_FALSE(fish->isJumping());
        EXPECT_EQ(plays("FX_FISH_IN_WATER"), splashes + 1);
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3}));
}

}  // namespace
