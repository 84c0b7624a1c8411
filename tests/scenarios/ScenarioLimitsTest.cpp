// What a scenario file may hold before a single step runs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "rt/platform/headless/Scenario.h"

using namespace rt;
namespace fs = std::filesystem;

TEST(ScenarioLimits, ANulByteIsAMalformedLine) {
    // The explicit lengths carry the text past the embedded NUL. Built from the bare literal, the
    // last case would end at "frames 1", which is a valid script.
    const std::string cases[] = {
        std::string("frames 1\nshot a\0b.png\n", 23),
        std::string("expect trace \"abc\0def\"\n", 23),
        std::string("frames 1\0 2\n", 12),
    };
    for (auto& text : cases) {
        std::vector<ScenarioStep> steps;
        std::string error;
        EXPECT_FALSE(parseScenario(text, steps, error));
        EXPECT_NE(error.find("NUL byte in the line"), std::string::npos) << error;
    }
}

// The kind of file has to be settled before reading: a pipe without a writer would block a plain
// open, and /dev/zero never ends, so a size limit alone would not be enough.
TEST(ScenarioLimits, OnlyARegularFileOfBoundedSizeIsRead) {
    fs::path dir = fs::temp_directory_path() / ("scenario-limits-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "ok.txt") << "frames 1\n";
    // One byte over the limit, so the refusal is tested right at the boundary.
    std::ofstream(dir / "big.txt") << std::string(kMaxScenarioBytes + 1, '\n');
    ::mkfifo((dir / "pipe.txt").c_str(), 0600);
    struct Case {
        fs::path path;
        const char* error;  // empty: read
    } cases[] = {
        {dir / "ok.txt", ""},
        {dir, "is not a file"},
        {dir / "pipe.txt", "is not a file"},
        {"/dev/zero", "is not a file"},
        {dir / "big.txt", "is larger than"},
        {dir / "absent.txt", "cannot read the script"},
    };
    for (auto& c : cases) {
        std::string text, error;
        bool ok = readScenarioFile(c.path.string(), text, error);
        EXPECT_EQ(ok, std::string(c.error).empty()) << c.path;
        // For the readable file the expected text is empty, and find of an empty string succeeds
        // at 0, so the check above is the one that counts there.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.path << ": " << error;
    }
    // The loop looks at errors alone, so the content is compared in a separate read.
    std::string text, error;
    ASSERT_TRUE(readScenarioFile((dir / "ok.txt").string(), text, error));
    EXPECT_EQ(text, "frames 1\n");
    fs::remove_all(dir);
}
