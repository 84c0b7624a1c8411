/*
 * Turns a command line into one run of the program and an exit code. The options are parsed and
 * checked first, then the services are installed (clock, store, network, device, sound), with
 * fakes for headless runs, and the art document is loaded before any window opens. A stage is then
 * built around the document clip, and control goes to one of three drivers: the preview writer,
 * the scenario runner or the window's own loop. Services are reached through global install calls,
 * so they have to be in place before the stage is made and are taken down only after it has gone.
 */
#include "rt/app/App.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "rt/assets/Library.h"
#include "rt/assets/Packages.h"
#include "rt/audio/Audio.h"
#include "rt/core/Trace.h"
#include "rt/device/Device.h"
#include "rt/device/UrlOpener.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Stage.h"
#include "rt/ext/Extension.h"
#include "rt/frame/FrameLoop.h"
#include "rt/input/PointerInput.h"
#include "rt/net/FakeHttp.h"
#include "rt/net/Http.h"
#include "rt/net/Reachability.h"
#include "rt/platform/headless/HeadlessRunner.h"
#include "rt/platform/headless/Scenario.h"
#include "rt/video/FakeVideo.h"
#include "rt/video/StageVideo.h"
#include "rt/platform/sdl/SdlWindow.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/render/PaintThread.h"
#include "rt/render/Renderer.h"
#include "rt/store/Store.h"
#include "rt/time/Clock.h"
#include "rt/time/Random.h"
#include "rt/timeline/MovieClip.h"

namespace fs = std::filesystem;

namespace rt {
namespace {

constexpr int kMaxSide = 16384;
constexpr int kMaxFps = 240;

// Accepts plain digits only, so signs, spaces and an empty string fail. The limit of nine digits
// keeps the value at 999999999 or less, which fits an int, so stoi cannot throw. On failure out
// keeps its old value.
bool parseWhole(const std::string& s, int min, int max, int& out) {
    if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    int v = std::stoi(s);
    if (v < min || v > max) return false;
    out = v;
    return true;
}

// Splits at the first x: 800x600 gives 800 and 600, while 800x600x2 fails because the second part
// is no longer all digits. The width may already be written when the height is refused.
bool parseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    return x != std::string::npos && parseWhole(s.substr(0, x), 1, kMaxSide, w) &&
           parseWhole(s.substr(x + 1), 1, kMaxSide, h);
}

// Changes ASCII letters only, whatever the locale, and leaves other bytes of a UTF-8 string alone.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// The data folders beside the executable: the build copies them to
// <build>/assets, and the executable sits in <build>/src.
fs::path assetsFolder() {
    fs::path base;
    // SDL hands over a string the caller must free, or null when it cannot tell; the folder is
    // then taken relative to the working directory.
    if (char* p = SDL_GetBasePath()) {
        base = p;
        SDL_free(p);
    }
    if (base.empty()) return "assets";
    for (fs::path candidate : {base / ".." / "assets", base / "assets"}) {
        // The error_code form makes an unreadable path count as no folder instead of throwing.
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) return candidate.lexically_normal();
    }
    // Neither folder exists: the build layout's path is returned all the same, so later messages
    // have a place to name.
    return (base / ".." / "assets").lexically_normal();
}

// A file name made of a symbol name: nothing that could leave the folder.
std::string safeFileStem(const std::string& name) {
    std::string out;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                  c == '.';
        out += ok ? c : '_';
    }
    // The slash has already become an underscore, which leaves the leading dot: a name of two dots
    // becomes _.. and an empty name becomes a single underscore.
    if (out.empty() || out[0] == '.') out = "_" + out;
    return out;
}

// A class registered under the name, else a clip of the symbol of that name.
std::shared_ptr<DisplayObject> createNamed(const std::string& name, std::string& error) {
    // The class wins when a class and a symbol share the name, and a class that fails does not
    // fall back to the symbol.
    if (ClassRegistry::has(name)) {
        auto obj = ClassRegistry::create(name);
        auto display = std::dynamic_pointer_cast<DisplayObject>(obj);
        // A null object ends here too, since casting null gives null.
        if (!display) error = "class '" + name + "' is not a display object";
        return display;
    }
    if (Library::instance().has(name)) {
        return std::make_shared<MovieClip>(name);
    }
    error = "no class or symbol named '" + name + "'";
    return nullptr;
}

// Every frame of a clip, centred on the stage by the box of all its frames.
int runPreview(Stage& stage, const std::shared_ptr<DisplayObject>& obj, const AppOptions& o) {
    // Anything other than a MovieClip counts as a single frame and is drawn as it stands.
    auto* clip = dynamic_cast<MovieClip*>(obj.get());
    int total = clip ? clip->totalFrames() : 1;
    Rect all;
    for (int f = 1; f <= total; ++f) {
        if (clip) clip->gotoAndStop(f);
        // The box is measured in the object's own coordinates, so its position does not matter
        // yet. All frames are measured before the first is drawn, which gives them one common
        // position and keeps the pictures from jumping.
        all = all.united(obj->getBounds(obj.get()));
    }
    // On a stage 800 wide, a box from x = -20 with width 100 has its centre at 30, so the object
    // goes to 400 - 30 = 370.
    obj->setPosition(stage.stageWidth() / 2.0 - (all.x + all.width / 2),
                     stage.stageHeight() / 2.0 - (all.y + all.height / 2));
    std::error_code ec;
    // The result is not looked at: if the folder could not be made, saving the first picture fails
    // and reports it.
    fs::create_directories(o.outDir, ec);
    // One bitmap serves all frames; renderStage draws into it anew for each.
    BitmapData screen(stage.stageWidth(), stage.stageHeight());
    std::string stem = safeFileStem(o.preview);
    for (int f = 1; f <= total; ++f) {
        if (clip) clip->gotoAndStop(f);
        Renderer::shared().renderStage(stage, screen);
        // Four digits are a minimum, not a limit. Even the largest int, with ten digits, fits: a
        // dash, ten digits, .png and the closing zero make exactly 16.
        char number[16];
        std::snprintf(number, sizeof number, "-%04d.png", f);
        fs::path file = fs::path(o.outDir) / (stem + number);
        if (!screen.savePng(file.string())) {
            std::fprintf(stderr, "playhall: cannot write %s\n", file.string().c_str());
            return App::kFailed;
        }
    }
    std::fprintf(stderr, "playhall: wrote %d frame%s of %s to %s\n", total, total == 1 ? "" : "s", o.preview.c_str(),
                 o.outDir.c_str());
    return App::kOk;
}

// The exit code tells the failures apart: kUsage for a script that cannot be read, kScenario for
// one that does not parse, and otherwise whatever the runner returns. Parsing is finished before
// the runner exists, so a malformed script runs no steps at all.
int runScript(Stage& stage, FrameLoop& loop, PointerInput& input, std::shared_ptr<VirtualClock> clock,
              DisplayObject* root, const AppOptions& o) {
    std::string text, readError;
    if (!readScenarioFile(o.script, text, readError)) {
        std::fprintf(stderr, "playhall: %s\n", readError.c_str());
        return App::kUsage;
    }
    std::vector<ScenarioStep> steps;
    std::string error;
    if (!parseScenario(text, steps, error)) {
        std::fprintf(stderr, "%s:%s\n", o.script.c_str(), error.c_str());
        return App::kScenario;
    }
    // The clock handed over is the one installed for the whole program, so when the runner moves
    // it, everything that reads the time moves along.
    HeadlessRunner runner(stage, loop, input, std::move(clock), o.outDir);
    runner.setRoot(root);
    std::string message;
    int code = runner.run(steps, o.script, message);
    if (code != 0) std::fprintf(stderr, "%s\n", message.c_str());
    return code;
}

}  // namespace

std::string usageText(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --headless           no window; needs --script or --preview\n"
           "  --size WxH           headless: the stage size, default " +
           std::to_string(kDefaultStageWidth) + "x" + std::to_string(kDefaultStageHeight) +
           "\n"
           "                       window: its size in points, default " +
           std::to_string(kDefaultWindowWidth) + "x" + std::to_string(kDefaultWindowHeight) +
           ", shrunk to fit the display\n"
           "  --script FILE        run a scenario headless\n"
           "  --fps N              frame rate, default 24\n"
           "  --lang LANG          en, zh-cn or zh-tw instead of the system language\n"
           "  --store DIR          folder of the local store\n"
           "  --server URL         the server's base address: https, or http to a loopback\n"
           "                       address; in a window $PLAYHALL_SERVER when not given; else\n"
           "                       none, and every request fails as no network\n"
           "  --device NAME        desktop (default), android or iphone: the system the app sees\n"
           "  --extension ID       headless: a fake native extension of that id, which traces its\n"
           "                       calls and sends what 'status' steps say (repeatable)\n"
           "  --touch              touch input even without a touch screen\n"
           "  --video-plane on|off cartoons on the stage's video plane (on) or in a video object\n"
           "  --present HOW        window: surface (default; the changed rectangles, no OpenGL) or\n"
           "                       renderer (an SDL renderer, OpenGL where there is one, the whole frame)\n"
           "  --document DIR       the art document folder\n"
           "  --main NAME          the document clip: a class or a symbol\n"
           "  --out DIR            where shots, trees and traces go, default .\n"
           "  --preview SYMBOL     write every frame of a symbol as SYMBOL-0001.png ... and exit\n";
}

// Returns an empty string on success and otherwise the message for the user, with o perhaps partly
// filled. A repeated option overrides the earlier one, except --extension, which collects. Rules
// that involve several options wait until the loop is over, so the order of the flags does not
// matter.
std::string parseCommandLine(const std::vector<std::string>& args, AppOptions& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Moves i past the value, so the loop does not take it for a flag. Whatever follows counts
        // as the value, even if it starts with dashes: --out --touch names a folder called
        // --touch.
        auto value = [&](std::string& out) -> std::string {
            if (i + 1 >= args.size() || args[i + 1].empty()) return flag + " needs a value";
            out = args[++i];
            return {};
        };
        std::string v, err;
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--touch") {
            o.touch = true;
        } else if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--size") {
            if (!(err = value(v)).empty()) return err;
            if (!parseSize(v, o.width, o.height))
                return "--size takes WIDTHxHEIGHT, each 1 to " + std::to_string(kMaxSide) + ", not '" + v + "'";
            o.sizeGiven = true;
        } else if (flag == "--present") {
            if (!(err = value(v)).empty()) return err;
            if (v != "surface" && v != "renderer") return "--present takes surface or renderer, not '" + v + "'";
            o.presentWithRenderer = v == "renderer";
        } else if (flag == "--fps") {
            if (!(err = value(v)).empty()) return err;
            if (!parseWhole(v, 1, kMaxFps, o.fps))
                return "--fps takes a whole number from 1 to " + std::to_string(kMaxFps) + ", not '" + v + "'";
        } else if (flag == "--lang") {
            if (!(err = value(v)).empty()) return err;
            v = lower(v);
            if (v != "en" && v != "zh-cn" && v != "zh-tw") return "--lang takes en, zh-cn or zh-tw, not '" + v + "'";
            o.lang = v;
        } else if (flag == "--video-plane") {
            if (!(err = value(v)).empty()) return err;
            if (v != "on" && v != "off") return "--video-plane takes on or off, not '" + v + "'";
            o.videoPlane = v == "on";
        } else if (flag == "--server") {
            if (!(err = value(v)).empty()) return err;
            if (std::string problem = Http::serverProblem(v); !problem.empty())
                return "--server takes an http:// or https:// address (" + problem + "), not '" + v + "'";
            o.serverUrl = v;
        } else if (flag == "--device") {
            if (!(err = value(v)).empty()) return err;
            // Filled only to check the name; App::run looks the strings up again when it sets up
            // the device.
            std::optional<Device::SystemStrings> system;
            if (!Device::systemFor(v, system)) return "--device takes desktop, android or iphone, not '" + v + "'";
            o.device = lower(v);
        } else if (flag == "--extension") {
            if (!(err = value(v)).empty()) return err;
            if (v.size() > 200 || v.find_first_of(" \t\r\n") != std::string::npos)
                return "--extension takes an extension id, not '" + v + "'";
            o.extensions.push_back(v);
        } else if (flag == "--script") {
            if (!(err = value(o.script)).empty()) return err;
        } else if (flag == "--store") {
            if (!(err = value(o.storeDir)).empty()) return err;
        } else if (flag == "--document") {
            if (!(err = value(o.documentDir)).empty()) return err;
        } else if (flag == "--main") {
            if (!(err = value(o.mainName)).empty()) return err;
        } else if (flag == "--out") {
            if (!(err = value(o.outDir)).empty()) return err;
        } else if (flag == "--preview") {
            if (!(err = value(o.preview)).empty()) return err;
        } else {
            return "unknown option '" + flag + "'";
        }
    }
    // Help skips the checks on combinations, but a bad option anywhere on the line has already
    // returned its error.
    if (o.help) return {};
    if (!o.preview.empty()) {
        if (!o.script.empty()) return "--preview and --script cannot be used together";
        // Set before the checks below, so --preview needs no --headless beside it and may be
        // combined with --extension.
        o.headless = true;
    }
    if (!o.script.empty() && !o.headless) return "--script runs headless: add --headless";
    if (!o.extensions.empty() && !o.headless) return "--extension is for headless runs: add --headless";
    if (o.headless && o.script.empty() && o.preview.empty())
        return "--headless needs --script FILE or --preview SYMBOL";
    return {};
}

App::App(std::string defaultMain, SceneFactory fallback)
    : defaultMain_(std::move(defaultMain)), fallback_(std::move(fallback)) {}

int App::run(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    // A program started with an empty argument list has no argv[0] to take the name from.
    std::string program = argc > 0 ? fs::path(argv[0]).filename().string() : "playhall";
    return run(args, program);
}

int App::run(const std::vector<std::string>& args, const std::string& program) {
    AppOptions o;
    std::string err = parseCommandLine(args, o);
    if (!err.empty()) {
        std::fprintf(stderr, "%s: %s\n(%s --help lists the options)\n", program.c_str(), err.c_str(), program.c_str());
        return kUsage;
    }
    if (o.help) {
        std::fputs(usageText(program).c_str(), stdout);
        return kOk;
    }
    Trace::setEcho(true);

    // One clock for everything; headless it moves only when a step says so.
    std::shared_ptr<VirtualClock> virtualClock;
    if (o.headless) {
        // Stays null in a window. The runner gets this same object later, and at the end it tells
        // whether a clock has to be taken down.
        virtualClock = std::make_shared<VirtualClock>();
        Clock::install(virtualClock);
    }

    fs::path assets = assetsFolder();
    fs::path documentDir = o.documentDir.empty() ? assets / "document" : fs::path(o.documentDir);

    // Services: headless runs touch neither the network nor the user's files.
    if (!o.storeDir.empty())
        Store::install(std::make_shared<FileStore>(o.storeDir));
    else if (!o.headless)
        Store::install(std::make_shared<FileStore>(FileStore::defaultFolder()));
    if (o.headless) {
        // No network, no browser, the same random numbers on every run.
        Http::install(std::make_shared<FakeHttp>());
        Reachability::install(std::make_shared<FakeReachability>());
        UrlOpener::install(std::make_shared<RecordingUrlOpener>());
        VideoService::install(std::make_shared<FakeVideoService>());
        // Seeded before the document clip is created, so random choices made while it is being
        // built repeat as well.
        Random::seed(1);
        if (!o.extensions.empty()) {
            auto fakes = std::make_shared<FakeExtensions>();
            // Every fake traces its calls, which puts them in the output of the run.
            for (auto& id : o.extensions) fakes->add(id)->setTraceCalls(true);
            Extensions::install(fakes);
        }
    }
    if (o.serverUrl.empty() && !o.headless) {
        // The variable is the quiet way to point every run at a server; a bad
        // one is reported and the run goes on without a server. Headless runs
        // ignore it, so that a scenario gives the same results everywhere.
        if (const char* env = std::getenv("PLAYHALL_SERVER"); env && *env) {
            // Checked in the same way as --server, but with a milder outcome: a bad option ends
            // the program, a bad variable only prints a line.
            if (std::string problem = Http::serverProblem(env); problem.empty())
                o.serverUrl = env;
            else
                std::fprintf(stderr, "%s: PLAYHALL_SERVER ignored (%s): %s\n", program.c_str(), problem.c_str(), env);
        }
    }
    StageVideos::instance().setPlaneEnabled(o.videoPlane);
    // An address that passed the earlier check can still be turned down here, and that ends the
    // run as a usage error.
    if (!o.serverUrl.empty() && !Http::setServer(o.serverUrl)) {
        std::fprintf(stderr, "%s: the server address '%s' was refused\n", program.c_str(), o.serverUrl.c_str());
        return kUsage;
    }
    // Has to come after the fakes are installed above, which would otherwise replace the real
    // services again.
    if (o.headless && !o.serverUrl.empty()) {
        // A server named for a headless run is really asked (the stand-in
        // server of the tests); without one headless stays off the network.
        Http::install(nullptr);
        Reachability::install(nullptr);
    }

    // The document first: a bad one stops the program before a window opens.
    std::error_code ec;
    // There are three outcomes: a folder that does not load is a failure, a missing folder is a
    // usage error if it was named with --document, and a missing default folder is only traced,
    // since the program may consist of registered classes alone.
    if (fs::is_directory(documentDir, ec)) {
        auto loaded = Library::instance().loadFolder(documentDir.string());
        if (!loaded) {
            std::fprintf(stderr, "%s: the art document in %s is unusable: %s\n", program.c_str(),
                         documentDir.string().c_str(), loaded.error.c_str());
            return kFailed;
        }
    } else if (!o.documentDir.empty()) {
        std::fprintf(stderr, "%s: no art document folder at %s\n", program.c_str(), o.documentDir.c_str());
        return kUsage;
    } else {
        trace("no art document at " + documentDir.string());
    }
    // The name comes from --preview, then --main, then the built-in default, which counts only if
    // it is registered as a class. If it is still empty, the fallback factory supplies the scene
    // further down.
    std::string mainName = !o.preview.empty() ? o.preview : o.mainName;
    if (mainName.empty() && ClassRegistry::has(defaultMain_)) mainName = defaultMain_;
    // Looks in the same two places as createNamed, so a mistyped name is reported before a window
    // opens. It needs the library to be loaded already.
    if (!mainName.empty() && !ClassRegistry::has(mainName) && !Library::instance().has(mainName)) {
        std::fprintf(stderr, "%s: '%s' is neither a registered class nor a symbol of the art document\n",
                     program.c_str(), mainName.c_str());
        return kUsage;
    }

    std::unique_ptr<SdlWindow> window;
    int width = o.width, height = o.height;
    if (!o.headless) {
        SdlWindow::Config config;
        config.present = o.presentWithRenderer ? SdlWindow::Present::Renderer : SdlWindow::Present::Surface;
        // Without --size the config keeps its own defaults, and sizeAsked lets the window tell the
        // two cases apart.
        if (o.sizeGiven) {
            config.sizeAsked = true;
            config.width = o.width;
            config.height = o.height;
        }
        window = SdlWindow::open(config, err);
        if (!window) {
            std::fprintf(stderr, "%s: %s\n", program.c_str(), err.c_str());
            return kFailed;
        }
        std::fprintf(stderr, "%s: %s\n", program.c_str(), window->sizeLine().c_str());
        // The stage takes the drawable size that the window reports, not the size asked for, which
        // is in points and may have been shrunk to fit the display.
        width = window->drawableWidth();
        height = window->drawableHeight();
    }
    // Packages and sounds come from the assets folder even when --document points elsewhere.
    Packages::setRoot(assets.string());
    Audio::install(openAudio((assets / "sound").string(), o.headless));
    // Headless facts are fixed so that a scenario gives the same results everywhere.
    if (o.headless) {
        auto device = std::make_shared<FakeDevice>();
        if (!o.lang.empty()) device->languageText = Device::languageFromFlag(o.lang);
        device->touch = o.touch;
        std::optional<Device::SystemStrings> system;
        // An accepted name may still bring no strings, hence the second test; the fake device then
        // keeps its own texts.
        if (Device::systemFor(o.device, system) && system) {
            device->manufacturerText = system->manufacturer;
            device->osText = system->os;
        }
        Device::install(device);
    } else {
        DesktopDevice::Options options;
        options.language = o.lang;
        options.forceTouch = o.touch;
        Device::systemFor(o.device, options.system);
        Device::install(std::make_shared<DesktopDevice>(options));
    }

    int code = kOk;
    // Stage, input and loop live inside this block, so they are destroyed before the services
    // below are taken down, also when something throws.
    try {
        Stage stage(width, height);
        stage.setFrameRate(o.fps);
        PointerInput input(stage);
        // Asks the device installed just above, so the --touch option has already had its effect
        // by now.
        bool touch = Device::instance().touchSupported();
        PointerInput::setTouchSupported(touch);
        if (touch) input.setMode(PointerInput::Mode::Touch);

        // With no name and no fallback the root is null while err is empty, which gives the
        // message its words "nothing to show".
        std::shared_ptr<DisplayObject> root =
            mainName.empty() ? (fallback_ ? fallback_() : nullptr) : createNamed(mainName, err);
        if (!root)
            throw std::runtime_error("cannot create the document clip: " +
                                     (err.empty() ? std::string("nothing to show") : err));
        trace(std::string(o.headless ? "headless" : "window") + " stage " + std::to_string(width) + "x" +
              std::to_string(height) + " at " + std::to_string(o.fps) + " fps, " + (touch ? "touch" : "mouse") +
              " input");
        // The document clip is the stage's first child and is on the stage at once.
        stage.addChildAt(root, 0);
        trace("document clip [" + root->className() + "]");

        // Declared after input and so destroyed before it; the hook below holds input by reference
        // and relies on that order.
        FrameLoop loop(stage);
        loop.setInputHook([&input] { input.deliver(); });
        // Tested before headless, because --preview sets headless as well and has no script to
        // run.
        if (!o.preview.empty()) {
            code = runPreview(stage, root, o);
        } else if (o.headless) {
            code = runScript(stage, loop, input, virtualClock, root.get(), o);
        } else {
            // The window paints the floors' strips on a thread of their own.
            PaintThread::start();
            window->run(stage, loop, input);
        }
        // Empties the stage while the input and the loop still exist. An exception skips this and
        // leaves the clearing to the destructors.
        stage.removeChildren();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: stopped: %s\n", program.c_str(), e.what());
        code = kFailed;
    }
    // After the stage: what it held has let go of its jobs.
    PaintThread::stop();
    // The window has to be gone before SDL_Quit shuts down the library it was made with.
    window.reset();
    Audio::install(nullptr);
    Extensions::install(nullptr);
    Device::install(nullptr);
    VideoService::install(nullptr);
    SDL_Quit();
    // The clock goes last, so the teardown above still sees the time the run ended on.
    if (virtualClock) Clock::install(nullptr);
    return code;
}

}  // namespace rt
