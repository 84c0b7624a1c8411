// The four world floors and their night layers: widths, ground limits, the
// holes their lamps switch, and the two worlds that handle a message of
// their own.
#include <gtest/gtest.h>

#include <map>

#include "../support/game/GameContent.h"
#include "../support/game/ItemFixture.h"
#include "events/ExEvent.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/timeline/MovieClip.h"
#include "ui/Store.h"
#include "ui/base/DarkLayer.h"
#include "vo/AiJiItems.h"
#include "vo/AiQinHaiItems.h"
#include "vo/AmazoneItems.h"
#include "vo/Constant.h"
#include "vo/NanJiItems.h"
#include "vo/NanJiGiftData.h"
#include "vo/StagePointData.h"

namespace {

using testbed::ProbeItem;

const std::vector<vo::SceneItemRow>& tableOf(const std::string& world) {
    static const std::map<std::string, const std::vector<vo::SceneItemRow>*> tables = {
        {"ui.aiji.AiJi", &vo::AiJiItems::ITEMS},
        {"ui.aiqinhai.AiQinHai", &vo::AiQinHaiItems::ITEMS},
        {"ui.yamaxun.Amazon", &vo::AmazoneItems::ITEMS},
        {"ui.nanji.NanJi", &vo::NanJiItems::ITEMS},
    };
    return *tables.at(world);
}

class WorldTest : public testbed::ItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.aiji.AiJi"); }
    std::shared_ptr<ui::Store> addWorld(const std::string& cls) {
        auto world = rt::ClassRegistry::createAs<ui::Store>(cls);
        world->setX(-400);
        scene->addChild(world);
        return world;
    }
};

TEST_F(WorldTest, WidthsGroundLimitsAndHoles) {
    struct Case {
        const char* cls;
        const char* dark;
        double width;
        double leftX, maxX;          // after the first arrival on the stage
        double leftmost, rightmost;  // where a 100-wide item dropped far out ends (floor x)
        std::vector<const char*> holes;
    };
    const std::vector<Case> cases = {
        {"ui.aiji.AiJi", "ui.aiji.AiJiDark", 8800, 240, 9600, 690, 9150, {"lamp1", "lamp2"}},
        {"ui.aiqinhai.AiQinHai", "ui.aiqinhai.AiQinHaiDark", 9000, 0, 8513, 450, 8463, {"lamp1", "lamp4", "lamp5"}},
        {"ui.yamaxun.Amazon", "ui.yamaxun.AmazonDark", 5884, 0, 6684, 450, 6234, {"lamp1", "lamp2", "lamp3", "lamp4"}},
        {"ui.nanji.NanJi", "ui.nanji.NanJiDark", 6450, 0, 7250, 450, 6800, {"lamp1", "lamp2"}},
    };
    for (const auto& c : cases) {
        auto world = rt::ClassRegistry::createAs<ui::Store>(c.cls);
        ASSERT_TRUE(world) << c.cls;
        EXPECT_EQ(world->className(), c.cls);
        EXPECT_EQ(world->itemsData.size(), tableOf(c.cls).size()) << c.cls;  // its placement table
        EXPECT_EQ(world->viewWidth, c.width) << c.cls;
        ASSERT_TRUE(world->scrollRect()) << c.cls;
        EXPECT_EQ(world->scrollRect()->width, c.width) << c.cls;
        world->setX(-400);
        scene->addChild(world);
        EXPECT_EQ(world->scrollRect()->width, c.width + 800) << c.cls;
        EXPECT_EQ(world->leftX, c.leftX) << c.cls;
        EXPECT_EQ(world->maxX, c.maxX) << c.cls;
        for (auto [from, to] : {std::pair{-3000.0, c.leftmost}, std::pair{99999.0, c.rightmost}}) {
            // Antarctica's cabin takes whatever is dropped at its left end.
            if (from < 0 && !world->itemsData.empty()) continue;
            auto item = addItem(*world->itemsLayer, from, 800);
            world->handleDrop(vo::TouchedPointItem(item.get()));
            frames(30, 40);
            EXPECT_NEAR(item->x(), to, 1e-6) << c.cls << " from " << from;
        }
        scene->removeChild(world.get());

        auto dark = rt::ClassRegistry::createAs<ui::base::DarkLayer>(c.dark);
        ASSERT_TRUE(dark) << c.dark;
        scene->addChild(dark);
        for (const char* hole : c.holes) {
            if (!dark->getChildByName(hole)) {
                ADD_FAILURE() << c.dark << " has no hole " << hole << " in its art";
                continue;
            }
            EXPECT_FALSE(dark->getChildByName(hole)->visible()) << c.dark << " " << hole;  // lamps start off
            EXPECT_TRUE(dark->showHole(hole, true)) << c.dark << " " << hole;
        }
        scene->removeChild(dark.get());
    }
}

// The day/night switch lies under the scenery strips and drifts across the
// top of the screen as the world scrolls: the forest's scenery must stay
// below it (its trees and canopy belong to the sky strips), or the switch
// is hidden everywhere in the forest.
TEST_F(WorldTest, ForestSceneryLeavesTheDayNightSwitchInView) {
    auto world = addWorld("ui.yamaxun.Amazon");
    ASSERT_TRUE(world);
    auto switcher = std::dynamic_pointer_cast<rt::Container>(world->getChildByName("dayNightSwitcher"));
    ASSERT_TRUE(switcher);
    auto sun = switcher->getChildByName("sun");
    ASSERT_TRUE(sun);
    // The switch is drawn centred on its position.
    double switchBottom = switcher->y() + sun->height() / 2;
    rt::MovieClip scenery("AmazonArt_Bg");
    ASSERT_GT(scenery.numChildren(), 0);
    EXPECT_GT(scenery.localBounds().top(), switchBottom);
    scene->removeChild(world.get());
}

TEST_F(WorldTest, GiftSurpriseAppearsAtTheBoxWithSmoke) {
    auto world = addWorld("ui.nanji.NanJi");
    struct Smoke : rt::Object {
        std::vector<rt::Point> pts;
        void on(events::ExEvent& e) {
            if (auto* d = e.data<vo::StagePointData>()) pts.push_back(d->pt);
        }
    } smoke;
    scene->addEventListener("ShowSmoke", &smoke, &Smoke::on);

    struct Case {
        const char* what;
        int32_t type;
        double endY;  // after the motion
    };
    for (const Case& c :
         {Case{"a toy drops onto the box's spot", 0, 800}, Case{"a balloon rises", vo::Constant::TYPE_BUBBLE, 750}}) {
        auto box = addItem(*world->itemsLayer, 2000, 800, 60, 60);
        auto surprise = std::make_shared<ProbeItem>(40, 40, c.type);
        smoke.pts.clear();
        box->dispatchEvent(events::ExEvent("NanJiGift", vo::NanJiGiftData{surprise, box}, true));
        EXPECT_EQ(surprise->parent(), world->itemsLayer.get()) << c.what;
        EXPECT_EQ(surprise->x(), 2000) << c.what;
        ASSERT_EQ(smoke.pts.size(), 1u) << c.what;
        EXPECT_NEAR(smoke.pts[0].x, 1600, 1e-6) << c.what;  // the box on the stage
        EXPECT_NEAR(smoke.pts[0].y, 800, 1e-6) << c.what;
        if (c.type == 0) {
            ASSERT_TRUE(surprise->getSceneInfo()) << c.what;
            EXPECT_EQ(surprise->y(), 650) << c.what;  // lifted at once, falls back
        }
        frames(100, 40);
        EXPECT_NEAR(surprise->y(), c.endY, 1e-6) << c.what;
        world->removeItem(surprise.get());
        world->removeItem(box.get());
    }

    // Nothing to hand out changes nothing.
    smoke.pts.clear();
    world->dispatchEvent(events::ExEvent("NanJiGift", vo::NanJiGiftData{}, true));
    EXPECT_TRUE(smoke.pts.empty());
}

TEST_F(WorldTest, PalmShakeDropsACoconutThroughTheDropSearch) {
    if (!rt::ClassRegistry::has("ui.shiwai.YeZi")) GTEST_SKIP() << "no coconut class yet";
    auto world = addWorld("ui.aiqinhai.AiQinHai");
    for (int shake = 0; shake < 3; ++shake)
        world->dispatchEvent(events::ExEvent("YeZiDrop", vo::StagePointData{{1000 + 100.0 * shake, 300}}, true));
    frames(5, 40);
    // Each coconut asks for its drop search where it was made.
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_DROP), 3u);
    for (size_t i = 0; i < 3; ++i) {
        auto coconut = probe.seen[i].record->view.lock();
        ASSERT_TRUE(coconut);
        EXPECT_EQ(coconut->className(), "ui.shiwai.YeZi");
        EXPECT_EQ(coconut->parent(), world.get());
        EXPECT_NEAR(coconut->x(), 1400 + 100.0 * i, 1e-6);
        world->handleDrop(*probe.seen[i].record);
        EXPECT_EQ(coconut->parent(), world->itemsLayer.get());
    }
}

}  // namespace
