// The whole game as a child plays it, frame by frame: the program's document
// clip through the start screen into the hall, then the hall and each world,
// by day and by night, finger-scrolled end to end and back at the fling's top
// speed and at a fractional speed, and ten dolls pulled out of the panel and
// dragged at once. Input goes through the runtime's pointer input (as the
// scenario steps do), the virtual clock moves by the frame interval (as the
// headless runner moves it), and every frame that changed something is drawn
// as the window draws it: only its changed rectangles, or the whole screen
// when much changed (GAME_SCENES_WHOLE=1: every changed frame whole). Every
// frame is counted and timed (advance + draw, steady clock); scene entries are
// reported apart.
//
//   build-dir/bench/game_scenes    (prints a table per scene and case)
//
// As in the window, the floors' strips are painted on a thread of their own,
// which works on between frames for what is left of the frame interval (the
// time a window waits for its next frame); GAME_SCENES_IN_STEP=1 paints them
// in step on the one thread, as headless runs do.
//
// GAME_SCENES_TRACE=MS also prints every frame over MS milliseconds as it
// happens: its advance and draw times and the renderer's counts of that
// frame (pictures made, pieces drawn as vectors, from the cache, resampled,
// copied from a raster at another sub-pixel offset).

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Goals.h"
#include "GameApp.h"
#include "SceneScroller.h"
#include "ZhuanChang.h"
#include "rt/assets/Library.h"
#include "rt/assets/Packages.h"
#include "rt/audio/Audio.h"
#include "rt/core/Trace.h"
#include "rt/device/Device.h"
#include "rt/device/UrlOpener.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/frame/ScreenUpdate.h"
#include "rt/render/ScreenSlide.h"
#include "rt/input/PointerInput.h"
#include "rt/net/FakeHttp.h"
#include "rt/net/Http.h"
#include "rt/net/Reachability.h"
#include "rt/platform/headless/HeadlessRunner.h"
#include "rt/platform/headless/Scenario.h"
#include "rt/platform/headless/SceneQuery.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/render/PaintThread.h"
#include "rt/render/Renderer.h"
#include "rt/time/Clock.h"
#include "rt/time/Random.h"
#include "ui/Store.h"
#include "ui/base/DarkLayer.h"
#include "ui/base/PersonPanel.h"

namespace game {
void registerGameClasses();
}

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kW = 1920, kH = 1080, kFps = 24;
constexpr double kFastUnits = SceneScroller::MAX_SPEED * 1000.0 / kFps;  // 166.7 units a frame
constexpr double kFineUnits = 37.3;                                      // positions between pixels
constexpr double kDoorUnits = 60;                                        // walking to a door
constexpr int kDolls = 10;
constexpr int kDragFrames = 96;  // four seconds of ten fingers moving
constexpr size_t kShotFrame = 60;

using bench::kEntryGoalMs;
using bench::kMedianGoalMs;
using bench::kMemoryGoalMb;
using bench::kWorstGoalMs;
using bench::peakMb;
using bench::verdict;

// The frames of one scene and case.
struct Series {
    std::string scene, what;
    enum Kind { Case, Entry, Other } kind = Case;
    std::vector<double> ms;
    int drawn = 0;
    int partial = 0;  // of them drawn in part: only the changed rectangles

    double at(double q) const {
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        size_t i = size_t(std::ceil(q * double(s.size())));
        return s[std::min(s.size() - 1, i > 0 ? i - 1 : 0)];
    }
    double worst() const { return *std::max_element(ms.begin(), ms.end()); }
};

struct World {
    const char* scene;  // as printed
    const char* key;    // storeLayer child and storeInfos key
    const char* door;   // the hall's door class
};
const World kWorlds[] = {
    {"Egypt", "AiJi", "ui.shiwai.DoorAiJi"},
    {"Aegean", "AiQinHai", "ui.shiwai.DoorAiQinHai"},
    {"Antarctica", "NanJi", "ui.shiwai.DoorNanJi"},
    {"Amazon", "Amazon", "ui.shiwai.DoorAmazon"},
};

// The program as App starts it headless, with every frame drawn and timed.
class Game {
public:
    Game(std::shared_ptr<rt::VirtualClock> clock, const std::shared_ptr<rt::DisplayObject>& root)
        : clock_(std::move(clock)), runner_(stage_, loop_, input_, clock_, ".") {
        stage_.setFrameRate(kFps);
        update_.setPartial(!std::getenv("GAME_SCENES_WHOLE"));
        rt::PointerInput::setTouchSupported(true);
        input_.setMode(rt::PointerInput::Mode::Touch);
        stage_.addChildAt(root, 0);
        runner_.setRoot(root.get());
        root_ = root.get();
        loop_.setInputHook([this] {
            start_ = Clock::now();
            input_.deliver();
        });
        loop_.setDrawHook([this] {
            const Clock::time_point drawStart = Clock::now();
            const rt::Renderer::Stats before = rt::Renderer::shared().stats();
            const rt::ScreenSlide::Counts layerBefore = update_.slide().counts();
            rt::ScreenUpdate::Result drew = update_.update(stage_);
            if (!series_.empty()) {
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
                traceFrame(series_.back(), ms, std::chrono::duration<double, std::milli>(drawStart - start_).count(),
                           before, layerBefore, drew);
                series_.back().ms.push_back(ms);
                series_.back().drawn += drew.drawn;
                series_.back().partial += drew.drawn && !drew.whole;
                if (series_.back().ms.size() == kShotFrame) shoot(series_.back());
            }
            rt::PaintThread::idleUntil(start_ + std::chrono::microseconds(1000000 / kFps));
        });
    }
    ~Game() {
        loop_.setDrawHook(nullptr);
        loop_.setInputHook(nullptr);
        stage_.removeChildren();
    }

    // The frames from here on belong to this scene and case.
    void begin(std::string scene, std::string what, Series::Kind kind = Series::Case) {
        series_.push_back({std::move(scene), std::move(what), kind, {}, 0, 0});
    }
    const std::vector<Series>& series() const { return series_; }

    // Steps written as in a scenario file; a step that fails stops the program.
    void play(const std::string& text) {
        std::vector<rt::ScenarioStep> steps;
        std::string error, message;
        if (!rt::parseScenario(text, steps, error)) fail("cannot parse '" + text + "': " + error);
        if (runner_.run(steps, "game_scenes", message) != 0) fail(message);
    }
    void frame() { runner_.intervalFrame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until the condition holds (at most `limit`).
    void until(const std::function<bool()>& done, int limit, const char* what) {
        for (int i = 0; !done(); ++i) {
            if (i == limit) fail(std::string("still waiting for ") + what + " after " + std::to_string(limit) + " frames");
            frame();
        }
    }

    GameApp& app() const {
        auto app = GameApp::getInstance();
        if (!app) fail("no game activity");
        return *app;
    }
    bool night() const {
        auto* dark = app().currentDark();
        return dark && dark->visible();
    }
    // Stage pixels per scene unit.
    double scale() const {
        rt::Point a = app().localToGlobal({0, 0}), b = app().localToGlobal({1, 0});
        return b.x - a.x;
    }
    // The shown scene's resting ends (scene x): left end, right end.
    std::pair<double, double> ends() const {
        GameApp& g = app();
        double lo = g.minX(), hi = g.maxX();
        if (g.curStore()) {
            auto it = g.storeInfos.find(g.storeName());
            if (it != g.storeInfos.end()) lo = it->second.minX, hi = it->second.maxX;
        }
        return {hi - GameApp::MARGIN, lo - GameApp::MARGIN};
    }
    rt::DisplayObject* find(const std::string& target) {
        std::vector<rt::ScenarioStep> steps;
        std::string error;
        if (!rt::parseScenario("expect " + target + " exists", steps, error)) fail(error);
        return rt::findScenarioObject(stage_, root_, steps[0].target, error);
    }

    // One finger slides the shown scene to x at `units` a frame: strokes
    // across the screen, the finger lifted at one side and put down at the
    // other within one frame, as a quick child does. `settle` ends with the
    // finger at rest so that no fling follows.
    void swipeTo(double x, double units, bool settle) {
        const double px = scale();
        // Where a stroke lands on a toy, the finger drags the toy instead: it
        // lets go and strokes again at another height.
        static constexpr double kStrokeYs[] = {300, 120, 220};
        size_t tryY = 0;
        double y = kStrokeYs[0];
        auto remaining = [&] { return x - app().sceneX(); };
        if (std::fabs(remaining()) < 0.01) return;
        int dir = remaining() > 0 ? 1 : -1;
        double fx = dir < 0 ? kW - 80 : 80;
        input_.press(finger_, fx, y);
        frame();
        int still = 0;
        while (std::fabs(remaining()) > 0.01) {
            double step = std::min(units, std::fabs(remaining())) * px;
            if ((dir < 0 && fx - step < 80) || (dir > 0 && fx + step > kW - 80)) {
                input_.release(finger_, fx, y);
                finger_ = finger_ == 1 ? 2 : 1;
                fx = dir < 0 ? kW - 80 : 80;
                input_.press(finger_, fx, y);
                frame();
                continue;
            }
            double before = app().sceneX();
            fx += dir * step;
            input_.move(finger_, fx, y);
            frame();
            still = std::fabs(app().sceneX() - before) < 1e-6 ? still + 1 : 0;
            if (still == 3) {
                if (++tryY == std::size(kStrokeYs))
                    fail("the scene does not follow the finger at x " + std::to_string(before));
                input_.release(finger_, fx, y);
                frame();
                y = kStrokeYs[tryY];
                finger_ = finger_ == 1 ? 2 : 1;
                fx = dir < 0 ? kW - 80 : 80;
                input_.press(finger_, fx, y);
                frame();
                still = 0;
            }
        }
        if (settle) {
            input_.move(finger_, fx + dir, y);
            frames(2);
        }
        input_.release(finger_, fx, y);
        finger_ = finger_ == 1 ? 2 : 1;
        frames(settle ? 2 : 12);
    }

    // Left end, right end, left end again.
    void scrollEndToEnd(double units) {
        auto [left, right] = ends();
        swipeTo(left, units, false);
        swipeTo(right, units, false);
        swipeTo(left, units, false);
    }

    void openPanel() {
        auto panel = app().personPanel();
        if (!panel) fail("no person panel");
        if (panel->isOpenShown()) return;
        play("press mouse root/screenContainer/gameApp/personPanel/btn\n"
             "release mouse root/screenContainer/gameApp/personPanel/btn\n"
             "run 600");
    }

    // Ten dolls pulled up out of the panel's row, dragged about by ten
    // fingers at once, then put back into the row.
    void dragTenDolls() {
        openPanel();
        auto* list = find("root/screenContainer/gameApp/personPanel/personList");
        if (!list) fail("no person row");
        struct Finger {
            int64_t id;
            double x0, y0, x, y;
        };
        std::vector<Finger> fingers;
        // The row is wider than the screen: pull out the dolls shown, let the
        // rest of the row close up, and pull out more.
        std::vector<const rt::DisplayObject*> taken;
        for (int round = 0; round < 4 && int(fingers.size()) < kDolls; ++round) {
            size_t first = fingers.size();
            for (auto& child : static_cast<rt::Container*>(list)->children()) {
                if (int(fingers.size()) == kDolls) break;
                if (std::find(taken.begin(), taken.end(), child.get()) != taken.end()) continue;
                rt::Rect b = child->getBounds(&stage_);
                double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
                if (b.isEmpty() || cx < 60 || cx > kW - 60 || cy > kH) continue;
                taken.push_back(child.get());
                fingers.push_back({int64_t(11 + fingers.size()), cx, cy, cx, cy});
            }
            for (size_t i = first; i < fingers.size(); ++i) input_.press(fingers[i].id, fingers[i].x, fingers[i].y);
            frame();
            for (size_t i = first; i < fingers.size(); ++i)
                input_.move(fingers[i].id, fingers[i].x, fingers[i].y -= 200);
            frames(2);
            // A row closing its gaps lets presses through to the scene.
            until([&] { return !app().personPanel()->rowMoving(); }, 24 * 5, "the panel's row to close up");
        }
        if (int(fingers.size()) < kDolls) std::printf("  (only %zu dolls could be pulled out)\n", fingers.size());
        for (int t = 0; t < kDragFrames; ++t) {
            for (size_t i = 0; i < fingers.size(); ++i) {
                Finger& f = fingers[i];
                f.x = 960 + 500 * std::sin(t * 0.13 + double(i) * 0.63);
                f.y = 470 + 200 * std::sin(t * 0.21 + double(i) * 0.9);
                input_.move(f.id, f.x, f.y);
            }
            frame();
        }
        if (app().dragLayer->numChildren() < int(fingers.size()))
            std::printf("  (%d of %zu dolls were dragged)\n", app().dragLayer->numChildren(), fingers.size());
        for (auto& f : fingers) input_.move(f.id, f.x0, f.y0);
        frame();
        for (auto& f : fingers) input_.release(f.id, f.x0, f.y0);
        frames(24);
    }

    [[noreturn]] static void fail(const std::string& why) {
        std::fprintf(stderr, "game_scenes: %s\n", why.c_str());
        std::exit(1);
    }

private:
    // With GAME_SCENES_TRACE=MS, every frame over MS milliseconds is printed
    // with what its drawing was made of (nothing is printed by default).
    void traceFrame(const Series& s, double ms, double advanceMs, const rt::Renderer::Stats& before,
                    const rt::ScreenSlide::Counts& layerBefore, const rt::ScreenUpdate::Result& drew) const {
        static const char* env = std::getenv("GAME_SCENES_TRACE");
        if (!env || ms <= std::atof(env)) return;
        const rt::Renderer::Stats now = rt::Renderer::shared().stats();
        const rt::ScreenSlide::Counts& layer = update_.slide().counts();
        std::printf("  trace %-17s %-32s frame %3zu: %6.2f ms (advance %5.2f, draw %5.2f) %s: rasterised %llu (%.0f K px), "
                    "direct %llu, hits %llu, resampled %llu, shifted %llu, cache %.0f MB%s, slid px %llu\n",
                    s.scene.c_str(), s.what.c_str(), s.ms.size(), ms, advanceMs, ms - advanceMs,
                    drew.drawn ? (drew.whole ? "whole" : "part") : "none",
                    (unsigned long long)(now.rasterised - before.rasterised),
                    double(now.rasterisedPixels - before.rasterisedPixels) / 1000.0,
                    (unsigned long long)(now.direct - before.direct),
                    (unsigned long long)(now.cacheHits - before.cacheHits),
                    (unsigned long long)(now.resampled - before.resampled),
                    (unsigned long long)(now.shifted - before.shifted), double(now.cacheBytes) / 1048576.0,
                    layer.slid > layerBefore.slid ? ", slid" : "",
                    (unsigned long long)(layer.drawnPixels - layerBefore.drawnPixels));
    }

    // With GAME_SCENES_SHOTS=DIR, each series' frame kShotFrame is written
    // there (after the timing) to see what was measured.
    void shoot(const Series& s) const {
        static const char* dir = std::getenv("GAME_SCENES_SHOTS");
        if (!dir) return;
        std::string name = s.scene + " " + s.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        if (update_.screen()) update_.screen()->savePng(std::string(dir) + "/" + name + ".png");
    }

    std::shared_ptr<rt::VirtualClock> clock_;
    rt::Stage stage_{kW, kH};
    rt::PointerInput input_{stage_};
    rt::FrameLoop loop_{stage_};
    rt::HeadlessRunner runner_;
    // The window's drawing: nothing when nothing changed, else what changed
    // into the screen bitmap (showing it is not timed).
    rt::ScreenUpdate update_;
    Clock::time_point start_;
    std::vector<Series> series_;
    rt::DisplayObject* root_ = nullptr;
    int64_t finger_ = 1;
};

// Day and night cases of the shown scene; the switch is pressed at the
// scene's left end and the scene is left by day.
void playScene(Game& game, const std::string& scene, const std::string& switcher, std::vector<double>& memory) {
    for (int pass = 0; pass < 2; ++pass) {
        const std::string light = game.night() ? "night" : "day";
        char what[64];
        std::snprintf(what, sizeof what, "scroll %.1f/frame", kFastUnits);
        game.begin(scene + " " + light, what);
        game.scrollEndToEnd(kFastUnits);
        std::snprintf(what, sizeof what, "scroll %.1f/frame", kFineUnits);
        game.begin(scene + " " + light, what);
        game.scrollEndToEnd(kFineUnits);
        game.begin(scene + " " + light, "10 dolls dragged");
        game.dragTenDolls();
        game.begin(scene, std::string("switch to ") + (pass == 0 ? "night" : "day"), Series::Other);
        game.play("press mouse " + switcher + "\nframes 1\nrelease mouse " + switcher + "\nrun 500");
        if (game.night() != (pass == 0)) Game::fail("the day/night switch of " + scene + " did not switch");
    }
    memory.push_back(peakMb());
}

}  // namespace

int main() {
    game::registerGameClasses();
    rt::Trace::setEcho(false);
    auto clock = std::make_shared<rt::VirtualClock>();
    rt::Clock::install(clock);
    rt::Http::install(std::make_shared<rt::FakeHttp>());
    rt::Reachability::install(std::make_shared<rt::FakeReachability>());
    rt::UrlOpener::install(std::make_shared<rt::RecordingUrlOpener>());
    rt::Random::seed(1);
    if (!rt::Library::instance().loadFolder(std::string(ASSETS_DIR) + "/document") ||
        !rt::ClassRegistry::has("MainApplication")) {
        std::fprintf(stderr, "game_scenes: no art document under %s/document (build the assets target)\n", ASSETS_DIR);
        return 1;
    }
    rt::Packages::setRoot(ASSETS_DIR);
    rt::Audio::install(rt::openAudio(std::string(ASSETS_DIR) + "/sound", true));
    auto device = std::make_shared<rt::FakeDevice>();
    device->touch = true;
    rt::Device::install(device);

    std::vector<double> memory;
    std::vector<std::string> memoryScene;
    const bool inStep = std::getenv("GAME_SCENES_IN_STEP") != nullptr;
    if (!inStep) rt::PaintThread::start();
    {
        auto root = std::dynamic_pointer_cast<rt::DisplayObject>(rt::ClassRegistry::create("MainApplication"));
        if (!root) Game::fail("cannot create the document clip");
        Game game(clock, root);

        game.begin("start screen", "launch to the play button", Series::Other);
        game.frames(204);
        game.begin("hall", "play button to the hall", Series::Entry);
        game.play("press mouse root/screenContainer/startScene/ani/btnPlay\n"
                  "release mouse root/screenContainer/startScene/ani/btnPlay\n"
                  "frames 50");
        playScene(game, "hall", "root/screenContainer/gameApp/view/youLeChang/dayNightSwitcher", memory);
        memoryScene.push_back("hall");

        for (const World& w : kWorlds) {
            const std::string door = std::string("@") + w.door;
            game.begin("hall", std::string("walk to the door of ") + w.scene, Series::Other);
            // The hall attaches its items near the screen only: walk on until
            // the door is there, then bring it to the middle.
            rt::DisplayObject* d = nullptr;
            for (int leg = 0; !(d = game.find(door)); ++leg) {
                if (leg == 12) Game::fail(std::string("no ") + w.door + " along the hall");
                game.swipeTo(std::max(game.ends().second, game.app().sceneX() - 1500), kDoorUnits, true);
            }
            rt::Rect b = d->getBounds(&game.app());
            game.swipeTo(game.app().sceneX() + (game.app().screenWidth() / 2 - (b.x + b.width / 2)), kDoorUnits, true);

            game.begin(w.scene, "door tap to the world shown", Series::Entry);
            game.play("press mouse " + door + "\nrelease mouse " + door + "\nrun 1000\npress mouse " + door +
                      "\nrelease mouse " + door);
            game.until(
                [&] {
                    GameApp& g = game.app();
                    return g.curStore() && g.storeName() == w.key && !g.isChanging() && !g.zhuanChang->visible();
                },
                24 * 20, "the world");

            playScene(game, w.scene, std::string("root/screenContainer/gameApp/storeLayer/") + w.key + "/dayNightSwitcher",
                      memory);
            memoryScene.push_back(w.scene);

            game.begin("hall", std::string("back from ") + w.scene, Series::Entry);
            game.play("press mouse root/crossPromo/btnBack\nrelease mouse root/crossPromo/btnBack");
            game.until([&] { return !game.app().curStore() && !game.app().isChanging(); }, 24 * 20, "the hall");
            game.frames(12);
        }

        // The table.
        long frames = 0, drawn = 0, partial = 0;
        for (const Series& s : game.series()) frames += long(s.ms.size()), drawn += s.drawn, partial += s.partial;
        std::printf("game scenes at %dx%d, %d fps, %s, every changed frame drawn as the window draws it "
                    "(%s): %ld frames, %ld drawn, %ld of them in part\n",
                    kW, kH, kFps, inStep ? "one thread" : "strips painted on a thread of their own",
                    std::getenv("GAME_SCENES_WHOLE") ? "whole" : "the changed rectangles", frames, drawn, partial);
        std::printf("\n%-17s %-32s %6s %6s %5s %8s %8s %8s\n", "scene", "case", "frames", "drawn", "part", "median", "p95",
                    "worst");
        bool medianOk = true, worstOk = true, entryOk = true;
        for (const Series& s : game.series()) {
            if (s.kind != Series::Case) continue;
            double median = s.at(0.5), worst = s.worst();
            medianOk = medianOk && median < kMedianGoalMs;
            worstOk = worstOk && worst < kWorstGoalMs;
            std::printf("%-17s %-32s %6zu %6d %5d %8.2f %8.2f %8.2f   %s %s\n", s.scene.c_str(), s.what.c_str(),
                        s.ms.size(), s.drawn, s.partial, median, s.at(0.95), worst, median < kMedianGoalMs ? "" : "median",
                        worst < kWorstGoalMs ? "" : "worst");
        }
        std::printf("%-50s goals: median under %.0f ms %s, worst under %.0f ms %s\n", "", kMedianGoalMs,
                    verdict(medianOk), kWorstGoalMs, verdict(worstOk));

        std::printf("\n%-17s %-32s %6s %6s %5s %8s %8s %8s\n", "entry", "", "frames", "drawn", "part", "median", "p95", "worst");
        for (const Series& s : game.series()) {
            if (s.kind != Series::Entry) continue;
            entryOk = entryOk && s.worst() <= kEntryGoalMs;
            std::printf("%-17s %-32s %6zu %6d %5d %8.2f %8.2f %8.2f   %s\n", s.scene.c_str(), s.what.c_str(),
                        s.ms.size(), s.drawn, s.partial, s.at(0.5), s.at(0.95), s.worst(), s.worst() <= kEntryGoalMs ? "" : "over 33 ms");
        }
        std::printf("%-50s goal: no entry frame over %.0f ms %s\n", "", kEntryGoalMs, verdict(entryOk));

        std::printf("\n%-17s %-32s %6s %6s %5s %8s %8s %8s\n", "other frames", "", "frames", "drawn", "part", "median", "p95",
                    "worst");
        for (const Series& s : game.series()) {
            if (s.kind != Series::Other) continue;
            std::printf("%-17s %-32s %6zu %6d %5d %8.2f %8.2f %8.2f\n", s.scene.c_str(), s.what.c_str(), s.ms.size(),
                        s.drawn, s.partial, s.at(0.5), s.at(0.95), s.worst());
        }

        std::printf("\npeak memory after");
        for (size_t i = 0; i < memory.size(); ++i) std::printf(" %s %.0f MB,", memoryScene[i].c_str(), memory[i]);
        std::printf(" goal under %.0f MB after all %s\n", kMemoryGoalMb, verdict(memory.back() < kMemoryGoalMb));
    }

    rt::PaintThread::stop();
    rt::Audio::install(nullptr);
    rt::Device::install(nullptr);
    rt::Clock::install(nullptr);
    return 0;
}
