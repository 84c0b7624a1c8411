/*
 * Plays a parsed scenario against the stage, step by step, on a clock that moves only by the frame
 * times given to it. Each step is carried out by one dispatching switch, which moves time, feeds
 * input, changes stage state, writes files or checks an expectation. Steps that name an object
 * look it up afresh in the display tree when they run, so they see what earlier frames left there.
 * A step ends as Ok, Failed or Broken; the first that is not Ok ends the run and its value becomes
 * the return code.
 */
#include "rt/platform/headless/HeadlessRunner.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/ext/Extension.h"
#include "rt/input/PointerInput.h"
#include "rt/net/Http.h"
#include "rt/net/Reachability.h"
#include "rt/platform/headless/SceneQuery.h"
#include "rt/render/Renderer.h"
#include "rt/time/Clock.h"
#include "rt/time/Random.h"

namespace rt {
namespace {

// Numbers read from the tree come out of float arithmetic (bounds,
// rotation read back from a matrix); exact equality would be brittle.
constexpr double kTolerance = 1e-3;

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

}  // namespace

HeadlessRunner::HeadlessRunner(Stage& stage, FrameLoop& loop, PointerInput& input, std::shared_ptr<VirtualClock> clock,
                               std::string outDir)
    : stage_(stage), loop_(loop), input_(input), clock_(std::move(clock)), outDir_(std::move(outDir)) {}

// Kept as a Weak and asked for the object at each lookup, so no raw pointer is held from one step
// to the next.
void HeadlessRunner::setRoot(DisplayObject* root) {
    root_ = Weak<DisplayObject>(root);
}

// The clock moves first, so the frame runs at the new time. This does not touch the interval
// count, so a step of arbitrary length leaves the rhythm of the interval frames as it was.
void HeadlessRunner::stepFrame(uint32_t dtMs) {
    clock_->advance(dtMs);
    loop_.runFrame();
}

// Takes the difference of two rounded-down running totals, so rounding never piles up. At 24 fps
// the totals are 0, 41, 83 and 125, which gives frames of 41, 42 and 42 ms. The frame rate is the
// divisor and must be above zero.
uint32_t HeadlessRunner::nextIntervalMs() const {
    int fps = stage_.frameRate();
    uint64_t n = intervalFrames_;
    return static_cast<uint32_t>((n + 1) * 1000 / fps - n * 1000 / fps);
}

// The interval has to be read before the count goes up, because it is worked out from that count.
void HeadlessRunner::intervalFrame() {
    uint32_t dt = nextIntervalMs();
    ++intervalFrames_;
    stepFrame(dt);
}

std::string HeadlessRunner::outPath(const std::string& file) const {
    return (std::filesystem::path(outDir_) / file).string();
}

bool HeadlessRunner::writeText(const std::string& file, const std::string& text, std::string& error) {
    std::filesystem::path path = outPath(file);
    std::error_code ec;
    // An error from creating the folders is not reported here; it shows up as a failure to open
    // the file just below.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing flushes what is still buffered, so the check that follows also catches a write that
    // fails only at the end, such as on a full disk.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool HeadlessRunner::writeShot(const std::string& file, std::string& error) {
    std::filesystem::path path = outPath(file);
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // Checked before the bitmap is made, so an oversized stage gives a message instead of a huge
    // allocation. The scenario's limit on each side does not replace this check, which looks at
    // both sides together.
    if (!BitmapData::sizeAllowed(stage_.stageWidth(), stage_.stageHeight())) {
        error = "a stage of " + std::to_string(stage_.stageWidth()) + "x" + std::to_string(stage_.stageHeight()) +
                " is larger than a shot can be (" + std::to_string(BitmapData::kMaxPixels) + " pixels)";
        return false;
    }
    BitmapData screen(stage_.stageWidth(), stage_.stageHeight());
    Renderer::shared().renderStage(stage_, screen);
    if (!screen.savePng(path.string())) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool HeadlessRunner::writeTree(const std::string& file, std::string& error) {
    return writeText(file, dumpDisplayTree(stage_, stage_).dump(2) + "\n", error);
}

bool HeadlessRunner::writeTrace(const std::string& file, std::string& error) {
    std::string text;
    for (auto& line : Trace::lines()) text += line + "\n";
    return writeText(file, text, error);
}

// Written coordinates are passed on as they are. An object gives the centre of its bounds measured
// against the stage: x 10 and width 40 press at 30. Empty bounds have no usable centre and are
// refused.
bool HeadlessRunner::pointAt(const ScenarioTarget& target, double& x, double& y, std::string& why) {
    if (target.kind == ScenarioTarget::Kind::Point) {
        x = target.x;
        y = target.y;
        return true;
    }
    DisplayObject* obj = findScenarioObject(stage_, root_.get(), target, why);
    if (!obj) return false;
    Rect b = obj->getBounds(&stage_);
    if (b.isEmpty()) {
        why = target.text + " draws nothing, so it has no point to press";
        return false;
    }
    x = b.x + b.width / 2;
    y = b.y + b.height / 2;
    return true;
}

// A missing object or property is Broken, since nothing could be compared; only a value that
// differs is Failed.
HeadlessRunner::Outcome HeadlessRunner::expectProperty(const ScenarioStep& step, std::string& why) {
    DisplayObject* obj = findScenarioObject(stage_, root_.get(), step.target, why);
    if (!obj) return Broken;
    std::string text;
    double number = 0;
    bool isNumber = false;
    if (!readScenarioProperty(*obj, step.property, text, number, isNumber)) {
        why = step.target.text + " (" + obj->className() + ") has no property '" + step.property + "'";
        return Broken;
    }
    // Numbers match within the tolerance, so 0.3333 is accepted for a third. Whether to compare
    // numbers is decided by the property read, while the expected number was filled in by the
    // parser from its own table, so both must agree on which properties are numeric. Booleans
    // compare as the words "true" and "false".
    bool same = isNumber ? std::fabs(number - step.number) <= kTolerance : text == step.value;
    if (same) return Ok;
    why = "expected " + step.property + " " + (isNumber ? step.value : inQuotes(step.value)) + ", found " +
          (isNumber ? text : inQuotes(text));
    return Failed;
}

// Serves both the single text and the ordered list. Each text takes the first line that contains
// it after the line matched by the text before, so one line cannot satisfy two texts: "a" then "b"
// fails on the single line "a b".
HeadlessRunner::Outcome HeadlessRunner::expectTrace(const ScenarioStep& step, std::string& why) {
    const auto& lines = Trace::lines();
    size_t from = 0;
    for (size_t t = 0; t < step.texts.size(); ++t) {
        const std::string& want = step.texts[t];
        size_t i = from;
        while (i < lines.size() && lines[i].find(want) == std::string::npos) ++i;
        if (i == lines.size()) {
            // The expectation has already failed; this second scan over all lines only picks the
            // message, telling a text that never appeared from one that came too early.
            bool anywhere = false;
            for (auto& l : lines) anywhere = anywhere || l.find(want) != std::string::npos;
            if (t == 0 || !anywhere)
                why = "expected a trace line containing " + inQuotes(want) + ", found none in " +
                      std::to_string(lines.size()) + " lines";
            else
                why = "expected a trace line containing " + inQuotes(want) + " after one containing " +
                      inQuotes(step.texts[t - 1]) + ", found it only before";
            return Failed;
        }
        // This may equal the number of lines, in which case the next text finds nothing and fails.
        from = i + 1;
    }
    return Ok;
}

HeadlessRunner::Outcome HeadlessRunner::expectNoTrace(const ScenarioStep& step, std::string& why) {
    for (const auto& line : Trace::lines()) {
        if (line.find(step.texts[0]) == std::string::npos) continue;
        why = "expected no trace line containing " + inQuotes(step.texts[0]) + ", found " + inQuotes(line);
        return Failed;
    }
    return Ok;
}

// Real time passes here, the clock does not: the answers of a real server
// are delivered as the next frame would deliver them.
HeadlessRunner::Outcome HeadlessRunner::awaitNetwork(std::string& why) {
    constexpr int kLimitMs = 10000;
    auto start = std::chrono::steady_clock::now();
    for (;;) {
        // Queued answers are run before the counts are read, so a report that arrived during the
        // sleep counts even if the time limit has just passed.
        MainQueue::drain();
        if (HttpRequest::unfinished() == 0 && ReachabilityMonitor::awaitingFirstReport() == 0) return Ok;
        // Measured on the steady clock, since the virtual clock stands still during the wait and
        // would never reach the limit.
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(kLimitMs)) {
            why = std::to_string(HttpRequest::unfinished()) + " request(s) and " +
                  std::to_string(ReachabilityMonitor::awaitingFirstReport()) +
                  " reachability test(s) still unanswered after " + std::to_string(kLimitMs / 1000) + " s";
            return Failed;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

HeadlessRunner::Outcome HeadlessRunner::runStep(const ScenarioStep& step, std::string& why) {
    using K = ScenarioStep::Kind;
    switch (step.kind) {
        case K::Frames:
            for (int64_t i = 0; i < step.count; ++i) intervalFrame();
            return Ok;
        case K::Step:
            // The parser limits the count to 10,000,000, so the cast loses nothing.
            stepFrame(static_cast<uint32_t>(step.count));
            return Ok;
        // Runs whole interval frames until at least the asked time has passed, so it can
        // overshoot: at 24 fps a first run of 100 ms takes frames of 41, 42 and 42 and moves the
        // clock by 125. The interval is read before its frame because the frame changes the count.
        // Zero runs no frame.
        case K::Run: {
            int64_t moved = 0;
            while (moved < step.count) {
                moved += nextIntervalMs();
                intervalFrame();
            }
            return Ok;
        }
        case K::Press:
        case K::Move:
        case K::Release: {
            double x = 0, y = 0;
            if (!pointAt(step.target, x, y, why)) return Broken;
            if (step.kind == K::Press)
                input_.press(step.pointer, x, y);
            else if (step.kind == K::Move)
                input_.move(step.pointer, x, y);
            else
                input_.release(step.pointer, x, y);
            return Ok;
        }
        case K::Resize:
            stage_.setSize(static_cast<int>(step.count), static_cast<int>(step.count2));
            return Ok;
        case K::Deactivate:
            stage_.setActive(false);
            return Ok;
        case K::Activate:
            stage_.setActive(true);
            return Ok;
        case K::Network:
            return awaitNetwork(why);
        case K::Seed:
            Random::seed(static_cast<uint64_t>(step.count));
            return Ok;
        case K::Status: {
            // Only the fake set of extensions can be told to emit, so with any other set installed
            // the cast gives null and the step is Broken, just as for an unknown id.
            auto* fakes = dynamic_cast<FakeExtensions*>(&Extensions::instance());
            auto ext = fakes ? fakes->find(step.texts[0]) : nullptr;
            if (!ext) {
                why = "no extension " + step.texts[0] + " to send a status (add --extension " + step.texts[0] + ")";
                return Broken;
            }
            ext->emit(step.texts[1], step.texts[2]);
            return Ok;
        }
        case K::Shot:
            return writeShot(step.file, why) ? Ok : Broken;
        case K::Tree:
            return writeTree(step.file, why) ? Ok : Broken;
        case K::Trace:
            return writeTrace(step.file, why) ? Ok : Broken;
        case K::ExpectProperty:
            return expectProperty(step, why);
        case K::ExpectExists:
        case K::ExpectAbsent: {
            std::string where;
            bool found = findScenarioObject(stage_, root_.get(), step.target, where) != nullptr;
            // One comparison covers both kinds: found must be true for "exists" and false for
            // "absent".
            if (found == (step.kind == K::ExpectExists)) return Ok;
            why = found ? "expected " + step.target.text + " to be absent, found it"
                        : "expected " + step.target.text + " to exist, found none: " + where;
            return Failed;
        }
        case K::ExpectTrace:
        case K::ExpectTraceOrder:
            return expectTrace(step, why);
        case K::ExpectNoTrace:
            return expectNoTrace(step, why);
    }
    // Reached only by a kind that has no case above.
    why = "unhandled step";
    return Broken;
}

// The message is left alone on success. On failure it reads like "name:12: press mouse root/ok:
// reason", with the step as it was written.
int HeadlessRunner::run(const std::vector<ScenarioStep>& steps, const std::string& scenarioName, std::string& message) {
    for (auto& step : steps) {
        std::string why;
        Outcome outcome = runStep(step, why);
        if (outcome != Ok) {
            message = scenarioName + ":" + std::to_string(step.line) + ": " + step.source + ": " + why;
            return outcome;
        }
    }
    return Ok;
}

}  // namespace rt
