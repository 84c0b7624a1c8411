// Scrolling the hall at full speed from one end to the other and back, with
// its night layer, the way the game moves it: each frame sets the floor's x,
// lets it attach strips and items near the screen, then advances and draws.
//
//   build-dir/bench/hall_scroll    (prints median and worst frame, peak memory)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Goals.h"
#include "MouseTouch.h"
#include "controller/ScreenSolution.h"
#include "core/Ticker.h"
#include "rt/assets/Library.h"
#include "rt/audio/FakeAudio.h"
#include "rt/device/Device.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/render/Renderer.h"
#include "rt/time/Clock.h"
#include "ui/shiwai/YouLeChang.h"
#include "ui/shiwai/YouLeChangDark.h"
#include "vo/GameData.h"
#include "vo/WorldTable.h"

namespace game {
void registerGameClasses();
}

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr double kLeftEndX = -400;
constexpr double kRightEndX = kW - (vo::WorldTable::HALL_WIDTH + 400);  // the floor x of the right end
constexpr double kStep = 40;  // units per frame
constexpr uint32_t kFrameMs = 16;

using bench::kMedianGoalMs;
using bench::kMemoryGoalMb;
using bench::kWorstGoalMs;
using bench::peakMb;
using bench::verdict;

}  // namespace

int main() {
    game::registerGameClasses();
    rt::Library::instance().loadFolder(std::string(ASSETS_DIR) + "/document");
    if (!rt::Library::instance().has("ui.shiwai.YouLeChang")) {
        std::fprintf(stderr, "hall_scroll: no hall art under %s/document (build the assets target)\n", ASSETS_DIR);
        return 1;
    }

    auto clock = std::make_shared<rt::VirtualClock>();
    clock->set(1000);
    rt::Clock::install(clock);
    rt::Device::install(std::make_shared<rt::FakeDevice>());
    rt::Audio::install(std::make_shared<rt::FakeAudio>());
    MouseTouch::init();

    rt::Stage stage(kW, kH);
    rt::FrameLoop loop(stage);
    controller::ScreenSolution::getInstance().update(kW, kH);
    vo::GameData::stage = &stage;
    core::Ticker::getInstance().init(stage);

    auto scene = std::make_shared<rt::Sprite>();
    auto nightLayer = std::make_shared<rt::Sprite>();
    stage.addChild(scene);
    stage.addChild(nightLayer);
    auto floor = rt::ClassRegistry::createAs<ui::shiwai::YouLeChang>("ui.shiwai.YouLeChang");
    if (!floor) {
        std::fprintf(stderr, "hall_scroll: the hall class is not registered\n");
        return 1;
    }
    floor->setPosition(kLeftEndX, 0);
    scene->addChild(floor);
    auto dark = std::make_shared<ui::shiwai::YouLeChangDark>();
    dark->setPosition(kLeftEndX, 0);
    nightLayer->addChild(dark);

    // The first frames paint everything on screen for the first time and fill
    // the raster cache; in the game they pass under the fade from the start
    // screen, so they are not scrolling frames and are left out.
    rt::BitmapData screen(kW, kH);
    auto& renderer = rt::Renderer::shared();
    for (int warm = 0; warm < 2; ++warm) {
        floor->update();
        dark->update();
        clock->advance(kFrameMs);
        loop.runFrame();
        renderer.renderStage(stage, screen);
    }

    // Left end to right end and back.
    std::vector<double> path;
    for (double x = kLeftEndX; x > kRightEndX; x -= kStep) path.push_back(x);
    for (double x = kRightEndX; x < kLeftEndX; x += kStep) path.push_back(x);
    path.push_back(kLeftEndX);

    std::vector<double> ms;
    ms.reserve(path.size());
    size_t worstAt = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        floor->setX(path[i]);
        floor->update();
        dark->setX(path[i]);
        dark->update();
        clock->advance(kFrameMs);
        loop.runFrame();
        renderer.renderStage(stage, screen);
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        if (ms.back() > ms[worstAt]) worstAt = i;
    }

    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double worst = sorted.back();
    const double mem = peakMb();
    std::printf("hall scroll at %dx%d: %zu frames, %.0f units per frame, x %.0f .. %.0f and back\n", kW, kH, ms.size(),
                kStep, kLeftEndX, kRightEndX);
    std::printf("  median frame  %7.2f ms   (goal under %.0f ms)    %s\n", median, kMedianGoalMs,
                verdict(median < kMedianGoalMs));
    std::printf("  worst frame   %7.2f ms   (goal under %.0f ms)   %s  [frame %zu, x %.0f]\n", worst, kWorstGoalMs,
                verdict(worst < kWorstGoalMs), worstAt, path[worstAt]);
    std::printf("  peak memory   %7.1f MB   (goal under %.0f MB)  %s\n", mem, kMemoryGoalMb,
                verdict(mem < kMemoryGoalMb));

    stage.removeChildren();
    vo::GameData::stage = {};
    rt::Audio::install(nullptr);
    rt::Device::install(nullptr);
    rt::Clock::install(nullptr);
    return 0;
}
