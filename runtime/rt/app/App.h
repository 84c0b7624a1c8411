#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class DisplayObject;

// The stage's size headless when the command line names none; a window's
// default is in rt/platform/sdl/WindowSize.h.
constexpr int kDefaultStageWidth = 1920;
constexpr int kDefaultStageHeight = 1080;

// Run-time configuration from the command line.
struct AppOptions {
    bool headless = false;
    int width = kDefaultStageWidth, height = kDefaultStageHeight;
    bool sizeGiven = false;  // a window opens at its default size otherwise
    std::string script;
    int fps = 24;
    std::string lang;  // "", "en", "zh-cn" or "zh-tw"
    std::string storeDir;
    std::string serverUrl;  // --server, else $PLAYHALL_SERVER
    std::string device;     // "", "desktop", "android" or "iphone"
    std::vector<std::string> extensions;  // headless: fake native extensions by id
    bool touch = false;
    bool videoPlane = true;  // false: cartoons play in a display-list video object
    bool presentWithRenderer = false;  // the window: an SDL renderer instead of its surface
    std::string documentDir;  // empty: the document beside the executable
    std::string mainName;     // empty: the program's default
    std::string outDir = ".";
    std::string preview;  // a symbol to render frame by frame
    bool help = false;
};

// Parses argv[1..]. Returns an empty string on success, else a message
// naming the bad flag or value.
std::string parseCommandLine(const std::vector<std::string>& args, AppOptions& out);
std::string usageText(const std::string& program);

// The program around the runtime: reads the command line, sets up the stage,
// the clock and the services, creates the document clip and runs the frames
// in a window or headless.
class App {
public:
    // Exit codes.
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;    // failed expectation, no display, unusable document
    static constexpr int kUsage = 2;     // bad command line
    static constexpr int kScenario = 3;  // scenario that cannot run as written

    // Builds the document clip when no --main is given and defaultMain is
    // not registered.
    using SceneFactory = std::function<std::shared_ptr<DisplayObject>()>;

    App(std::string defaultMain, SceneFactory fallback);
    int run(int argc, char** argv);
    int run(const std::vector<std::string>& args, const std::string& program = "playhall");

private:
    std::string defaultMain_;
    SceneFactory fallback_;
};

}  // namespace rt
