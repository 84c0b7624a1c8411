#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Object.h"
#include "rt/platform/headless/Scenario.h"

namespace rt {

class DisplayObject;
class FrameLoop;
class PointerInput;
class Stage;
class VirtualClock;

// Drives the program with no window: the virtual clock moves only here, a
// frame runs only when a step asks for one, and the screen is drawn only
// for a shot.
class HeadlessRunner {
public:
    HeadlessRunner(Stage& stage, FrameLoop& loop, PointerInput& input, std::shared_ptr<VirtualClock> clock,
                   std::string outDir);

    // The document clip, the "root" of scenario paths.
    void setRoot(DisplayObject* root);

    // Runs the steps in order and stops at the first that fails. Returns 0,
    // 1 for a failed expectation, 3 for a step that cannot run; `message`
    // then names the scenario line and what went wrong.
    int run(const std::vector<ScenarioStep>& steps, const std::string& scenarioName, std::string& message);

    // Moves the clock by dt, then runs one frame.
    void stepFrame(uint32_t dtMs);
    // One frame of the configured interval. Whole milliseconds that add up
    // exactly: at 24 fps, 24 frames move the clock by 1000 ms.
    void intervalFrame();
    uint32_t nextIntervalMs() const;

    // Files go under the output folder; parent folders are created.
    bool writeShot(const std::string& file, std::string& error);
    bool writeTree(const std::string& file, std::string& error);
    bool writeTrace(const std::string& file, std::string& error);
    std::string outPath(const std::string& file) const;

private:
    enum Outcome { Ok = 0, Failed = 1, Broken = 3 };
    Outcome runStep(const ScenarioStep& step, std::string& why);
    Outcome expectProperty(const ScenarioStep& step, std::string& why);
    Outcome expectTrace(const ScenarioStep& step, std::string& why);
    Outcome expectNoTrace(const ScenarioStep& step, std::string& why);
    Outcome awaitNetwork(std::string& why);
    bool pointAt(const ScenarioTarget& target, double& x, double& y, std::string& why);
    bool writeText(const std::string& file, const std::string& text, std::string& error);

    Stage& stage_;
    FrameLoop& loop_;
    PointerInput& input_;
    std::shared_ptr<VirtualClock> clock_;
    std::string outDir_;
    Weak<DisplayObject> root_;
    uint64_t intervalFrames_ = 0;
};

}  // namespace rt
