/*
 * Checks the way from text to running frames: script lines become ScenarioStep values, arguments
 * become AppOptions, and a runner plays steps against a virtual clock. The two parsers report
 * differently: parseScenario returns a bool and fills an error string, while parseCommandLine
 * returns the error itself, empty on success. The pacing tests pass in their own times or use the
 * virtual clock, so their results do not depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include "rt/app/App.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/frame/FramePacer.h"
#include "rt/input/PointerInput.h"
#include "rt/platform/headless/HeadlessRunner.h"
#include "rt/platform/headless/Scenario.h"
#include "rt/time/Clock.h"

using namespace rt;

namespace {
using K = ScenarioStep::Kind;

// Parses a script of one line for the tests below. It uses EXPECT because the ASSERT macros return
// without a value and so cannot stand in a function that returns a step.
ScenarioStep parseOne(const std::string& line) {
    std::vector<ScenarioStep> steps;
    std::string error;
    EXPECT_TRUE(parseScenario(line, steps, error)) << line << ": " << error;
    EXPECT_EQ(steps.size(), 1u) << line;
    // After a failed parse the list may be empty; a default step keeps the caller from indexing
    // past its end.
    return steps.empty() ? ScenarioStep{} : steps[0];
}
}  // namespace

TEST(ScenarioParser, ReadsEachStepForm) {
    auto s = parseOne("press mouse 10.5 -3");
    EXPECT_EQ(s.kind, K::Press);
    // The word mouse is stored as the reserved pointer number -9999, while touch pointers keep the
    // number written in the script, such as 3 below.
    EXPECT_EQ(s.pointer, -9999);
    EXPECT_EQ(s.target.kind, ScenarioTarget::Kind::Point);
    EXPECT_DOUBLE_EQ(s.target.x, 10.5);
    EXPECT_DOUBLE_EQ(s.target.y, -3);

    // The comment is cut off before the path is split, yet source keeps it and loses the leading
    // blanks.
    s = parseOne("  release 3 root/panel/button   # lift the finger");
    EXPECT_EQ(s.kind, K::Release);
    EXPECT_EQ(s.pointer, 3);
    EXPECT_EQ(s.target.path, (std::vector<std::string>{"root", "panel", "button"}));
    EXPECT_EQ(s.source, "release 3 root/panel/button   # lift the finger");

    s = parseOne("move 2 @ui.f1.UCamera");
    EXPECT_EQ(s.target.kind, ScenarioTarget::Kind::Class);
    EXPECT_EQ(s.target.className, "ui.f1.UCamera");

    // Within quotes a # is ordinary text and a backslash keeps the next quote from ending the
    // value.
    s = parseOne("expect root/title text \"Hello, \\\"world\\\" # not a comment\"");
    EXPECT_EQ(s.kind, K::ExpectProperty);
    EXPECT_EQ(s.value, "Hello, \"world\" # not a comment");
    EXPECT_FALSE(s.isNumber);

    // A numeric property has its value converted into number, with isNumber set, unlike the text
    // property above.
    s = parseOne("expect stage numChildren 2");
    EXPECT_TRUE(s.isNumber);
    EXPECT_DOUBLE_EQ(s.number, 2);

    // One step holds the whole sequence in written order. Quotes are needed for a text with a
    // blank in it; a single word goes without.
    s = parseOne("expect trace-order \"show fx\" done");
    EXPECT_EQ(s.kind, K::ExpectTraceOrder);
    EXPECT_EQ(s.texts, (std::vector<std::string>{"show fx", "done"}));

    s = parseOne("expect no-trace \"no clip symbol\"");
    EXPECT_EQ(s.kind, K::ExpectNoTrace);
    EXPECT_EQ(s.texts, (std::vector<std::string>{"no clip symbol"}));

    // Zero is a valid frame time, whereas a resize width must be at least 1.
    EXPECT_EQ(parseOne("step 0").count, 0);
    EXPECT_EQ(parseOne("expect root/x absent").kind, K::ExpectAbsent);
    EXPECT_EQ(parseOne("shot out/a.png").file, "out/a.png");
    EXPECT_EQ(parseOne("network").kind, K::Network);
    EXPECT_EQ(parseOne("seed 7").count, 7);
    // The quotes are escaped twice, once for C++ and once for the script, so the level arrives as
    // plain JSON text in the third entry.
    auto status = parseOne("status com.example.Ext ads \"{\\\"type\\\":\\\"splash\\\"}\"");
    EXPECT_EQ(status.kind, K::Status);
    EXPECT_EQ(status.texts, (std::vector<std::string>{"com.example.Ext", "ads", "{\"type\":\"splash\"}"}));
}

TEST(ScenarioParser, RejectsMalformedLinesNamingLineAndFault) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"frames 1\n\n# note\njump 3", "4: unknown step 'jump'"},
        {"frames two", "1: frame count must be a whole number"},
        {"frames -1", "1: frame count must be a whole number"},
        {"frames 1 2", "'frames' takes a frame count"},
        {"step 5ms", "frame time must be a whole number"},
        {"press finger 1 2", "pointer must be 'mouse'"},
        {"press mouse 1", "1: coordinates must be numbers"},
        {"press mouse 1 nan", "coordinates must be numbers"},
        {"move mouse button", "an object is a path from 'root' or 'stage'"},
        {"move mouse root//button", "empty name in path"},
        {"resize 0 10", "width must be a whole number from 1"},
        {"shot screen.jpg", "must end in .png"},
        {"shot ../escape.png", "must stay under --out"},
        {"tree /tmp/tree.json", "must be a relative path"},
        {"expect root/button size 3", "unknown property 'size'"},
        {"expect root/button currentFrame two", "'currentFrame' is a number"},
        {"expect root visible yes", "'visible' is true or false"},
        {"expect root/button", "'expect' takes"},
        {"expect root/button there", "needs a value"},
        {"expect trace \"unterminated", "1: unterminated quote"},
        {"deactivate now", "'deactivate' takes nothing"},
        {"network 5", "'network' takes nothing"},
        {"seed", "'seed' takes a seed"},
        {"seed -1", "seed must be a whole number"},
        {"status com.example.Ext ads", "'status' takes an extension id, a code and a level"},
    };
    for (auto& tc : cases) {
        std::vector<ScenarioStep> steps;
        std::string error;
        EXPECT_FALSE(parseScenario(tc.text, steps, error)) << tc.text;
        // The message is searched for as a fragment, so rows without a leading number check the
        // wording and not the line.
        EXPECT_NE(error.find(tc.message), std::string::npos) << tc.text << " gave: " << error;
    }
}

TEST(CommandLine, ReadsFlagsAndRefusesBadValues) {
    AppOptions o;
    // The language is given in capitals to show that it is stored in lower case; the device below
    // is treated the same way.
    EXPECT_EQ(parseCommandLine({"--headless", "--size", "800x600", "--script", "s.txt", "--fps", "30", "--lang",
                                "ZH-TW", "--touch", "--server", "https://example.org/api"},
                               o),
              "");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.lang, "zh-tw");
    EXPECT_TRUE(o.touch);

    AppOptions d;
    // Plain http is accepted here because the host is a loopback address; the same scheme with
    // another host is refused further down.
    EXPECT_EQ(parseCommandLine({"--device", "Android", "--server", "http://127.0.0.1:8080"}, d), "");
    EXPECT_EQ(d.device, "android");
    EXPECT_EQ(d.serverUrl, "http://127.0.0.1:8080");

    AppOptions p;
    // A preview switches headless on by itself and does without the script that a bare --headless
    // demands.
    EXPECT_EQ(parseCommandLine({"--preview", "SampleSpinner"}, p), "");
    EXPECT_TRUE(p.headless);

    AppOptions window;
    // The same options object goes through three calls, so the last one proves that surface writes
    // false over an earlier true and does not merely leave the default.
    EXPECT_EQ(parseCommandLine({}, window), "");
    EXPECT_FALSE(window.presentWithRenderer);
    EXPECT_EQ(parseCommandLine({"--present", "renderer"}, window), "");
    EXPECT_TRUE(window.presentWithRenderer);
    EXPECT_EQ(parseCommandLine({"--present", "surface"}, window), "");
    EXPECT_FALSE(window.presentWithRenderer);

    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--size", "800"}, "--size takes"},
        {{"--size", "0x600"}, "--size takes"},
        {{"--size", "800x600x2"}, "--size takes"},
        {{"--fps", "0"}, "--fps takes"},
        {{"--fps", "24.5"}, "--fps takes"},
        {{"--lang", "fr"}, "--lang takes"},
        {{"--server", "ftp://host"}, "--server takes"},
        {{"--server", "http://maker.example"}, "http only to a loopback address"},
        {{"--server", "https://maker example"}, "no spaces"},
        {{"--device", "windows"}, "--device takes desktop, android or iphone"},
        {{"--device"}, "--device needs a value"},
        {{"--extension", "com.example.Ext"}, "--extension is for headless runs"},
        {{"--present", "opengl"}, "--present takes surface or renderer"},
        {{"--script"}, "--script needs a value"},
        {{"--script", "a.txt"}, "add --headless"},
        {{"--headless"}, "--headless needs --script"},
    };
    // Fresh options for each row keep a flag set by one refused command line from changing the
    // verdict on the next.
    for (auto& tc : cases) {
        AppOptions q;
        std::string err = parseCommandLine(tc.args, q);
        EXPECT_NE(err.find(tc.message), std::string::npos) << tc.args[0] << " gave: " << err;
    }
}

// At 24 frames a second the interval is 41.67 ms. After a frame at 1000 the next is due at
// 1041.67, so 1041 is too early and the wait is rounded up to 42.
TEST(FramePacer, LateLoopRunsOneFrameThenKeepsTheRate) {
    FramePacer pacer(24, 1000);
    EXPECT_TRUE(pacer.due(1000));
    pacer.frameRan(1000);
    EXPECT_EQ(pacer.msUntilDue(1000), 42u);
    EXPECT_FALSE(pacer.due(1041));
    EXPECT_TRUE(pacer.due(1042));
    pacer.frameRan(1042);
    // A 500 ms stall: one frame runs at once, the next a whole interval later.
    EXPECT_TRUE(pacer.due(1542));
    pacer.frameRan(1542);
    // The frames missed during the stall are dropped, not caught up: a second frame at 1542 would
    // mean a burst.
    EXPECT_FALSE(pacer.due(1542));
    EXPECT_EQ(pacer.msUntilDue(1542), 42u);

    // On time, the cadence does not drift: 240 frames take 10 s.
    FramePacer steady(24, 0);
    // The first frame is due at 0, so the 240th comes after 239 intervals, at about 9958 ms.
    // Adding a rounded 42 ms each time would end at 10038 and fail the check.
    uint32_t now = 0;
    for (int i = 0; i < 240; ++i) {
        now += steady.msUntilDue(now);
        steady.frameRan(now);
    }
    EXPECT_NEAR(now, 10000 - 1000.0 / 24, 1.0);
}

TEST(HeadlessRunner, IntervalFramesAddUpToWholeSeconds) {
    auto clock = std::make_shared<VirtualClock>();
    // The installed clock and the one handed to the runner are the same object, so the total read
    // at the end is the time the steps added.
    Clock::install(clock);
    {
        Stage stage(320, 200);
        PointerInput input(stage);
        FrameLoop loop(stage);
        HeadlessRunner runner(stage, loop, input, clock, ".");
        std::vector<ScenarioStep> steps;
        std::string error, message;
        ASSERT_TRUE(parseScenario("frames 24\nstep 0\nstep 7\nrun 1000\nrun 100", steps, error)) << error;
        ASSERT_EQ(runner.run(steps, "t", message), 0) << message;
        // 1000 + 0 + 7 + 1000, then three frames of 41 or 42 ms for 100.
        EXPECT_EQ(clock->now(), 2007u + 125u);
        // The two step lines give one frame each, even the one of 0 ms. Running for 100 ms takes
        // three frames, because two cover only about 83.
        EXPECT_EQ(loop.frameCount(), 24u + 2u + 24u + 3u);
    }
    // The stage, loop and runner have left their scope by now, so none of them outlives the
    // installed clock.
    Clock::install(nullptr);
}
