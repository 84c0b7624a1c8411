/*
 * Checks that the rewards layer reports medals as won without catching presses, and follows the
 * treasure map from a press on its button to the press that closes it. The button answers a press
 * with a PlayAnimation event carrying its position; the test itself then adds the map and hands
 * that point to show. Time comes from a virtual clock that moves only in runFor, so the flight
 * needs no real waiting. The map and the rewards layer are shared instances that outlive a test,
 * so each has to be taken off its stage again.
 */
#include <gtest/gtest.h>

#include "events/ExEvent.h"
#include "rt/anim/Tweens.h"
#include "rt/assets/Library.h"
#include "rt/audio/Audio.h"
#include "rt/audio/FakeAudio.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/input/PointerEvent.h"
#include "rt/input/PointerInput.h"
#include "rt/time/Clock.h"
#include "ui/RewardsCollection.h"
#include "ui/TreasureMap.h"
#include "ui/TreasureMapButton.h"
#include "vo/PlayAnimationData.h"

namespace {

class RewardsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!rt::Library::instance().has("ui.TreasureMap"))
            rt::Library::instance().loadFolder(std::string(ASSETS_DIR) + "/document");
    }
    void SetUp() override {
        rt::Clock::install(clock);
        rt::Audio::install(std::make_shared<rt::FakeAudio>());
    }
    // The map is hidden and the tweens are killed while the clock and audio of the test are still
    // installed; only then are both taken away.
    void TearDown() override {
        ui::TreasureMap::getInstance()->hide();
        rt::Tweens::killAll();
        rt::Audio::install(nullptr);
        rt::Clock::install(nullptr);
    }
    // The clock moves before each frame, so the frame sees the new time. Steps are 40 ms and round
    // up: 600 gives 15 frames, while 50 would give 2 frames and 80 ms.
    void runFor(rt::FrameLoop& loop, int ms) {
        for (int t = 0; t < ms; t += 40) {
            clock->advance(40);
            loop.runFrame();
        }
    }
    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>();
};

}  // namespace

TEST_F(RewardsTest, EveryMedalCountsAsWonAndTheLayerTakesNoPress) {
    auto rewards = ui::RewardsCollection::getInstance();
    EXPECT_EQ(rewards, ui::RewardsCollection::getInstance());
    // Even an id as high as 99 counts as won.
    for (int id : {0, 1, 12, 13, 15, 99}) EXPECT_TRUE(rewards->hasGot(id)) << id;
    rt::Stage stage(400, 300);
    auto below = std::make_shared<rt::Sprite>();
    // The filled area gives the hit test something to find at 100, 100 beneath the rewards layer,
    // which is added later and so lies on top.
    below->graphics().beginFill(0xff0000);
    below->graphics().drawRect(0, 0, 400, 300);
    stage.addChild(below);
    stage.addChild(rewards);
    EXPECT_EQ(rt::PointerInput::hitTest(stage, {100, 100}), below.get());
    stage.removeChild(rewards.get());
}

TEST_F(RewardsTest, MapFliesInFromTheButtonAndAPressHidesIt) {
    rt::Stage stage(1920, 1080);
    rt::FrameLoop loop(stage);
    auto map = ui::TreasureMap::getInstance();
    map->hide();  // in no container: nothing happens
    EXPECT_EQ(map->parent(), nullptr);

    auto button = std::make_shared<ui::TreasureMapButton>();
    button->setPosition(300, 200);
    auto layer = std::make_shared<rt::Sprite>();
    stage.addChild(layer);
    layer->addChild(button);
    std::vector<rt::Point> requests;
    stage.listen("PlayAnimation", [&](rt::Event& e) {
        if (auto* data = static_cast<events::ExEvent&>(e).data<vo::PlayAnimationData>()) {
            EXPECT_EQ(data->animation, "TreasureMap");
            requests.push_back(data->pt);
        }
    });
    // The layer is the parent of both button and map, so this flag would reveal a press that
    // either of them let through.
    bool reachedLayer = false;
    layer->listen(rt::PointerEvent::MOUSE_DOWN, [&](rt::Event&) { reachedLayer = true; });
    rt::PointerInput input(stage);
    input.press(rt::kMousePointerId, 300, 200);
    input.deliver();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_DOUBLE_EQ(requests[0].x, 300);
    EXPECT_FALSE(button->visible());
    EXPECT_FALSE(reachedLayer);
    // The first press is ended here so that the one on the map later counts as a new press.
    input.release(rt::kMousePointerId, 300, 200);
    input.deliver();

    layer->addChild(map);
    map->show(requests[0]);
    // The map starts at about 0.273 of its size, and after 600 ms it must be at full scale in the
    // middle of the 1920 by 1080 stage.
    EXPECT_NEAR(map->scaleX(), 363.0 / 1329.0, 1e-9);
    runFor(loop, 600);
    EXPECT_DOUBLE_EQ(map->scaleX(), 1);
    EXPECT_DOUBLE_EQ(map->x(), 960);
    EXPECT_DOUBLE_EQ(map->y(), 540);

    input.press(rt::kMousePointerId, 960, 540);
    input.deliver();
    EXPECT_EQ(map->parent(), nullptr);
    // Hiding the map also brings back the button that vanished on its own press.
    EXPECT_TRUE(button->visible());
    EXPECT_FALSE(reachedLayer);
    input.release(rt::kMousePointerId, 960, 540);
    input.deliver();
}
