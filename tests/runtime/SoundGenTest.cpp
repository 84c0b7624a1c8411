/*
 * Checks the path from a text description of sounds to parsed definitions, to rendered 16-bit
 * samples and to a package of WAV files that SoundPackage can load. The header fields are read
 * back byte by byte, and malformed text has to be refused with the file, the line and the
 * offending word. The later tests work on rendered samples directly and measure how far a loop
 * jumps from its last sample to its first, which is heard as a click when it is large.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "rt/audio/SoundGen.h"
#include "rt/audio/SoundPackage.h"
#include "rt/core/Trace.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

std::vector<char> readAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
// Copies the bytes as they lie, so the result is right on a little-endian machine, which matches
// the byte order of WAV. The caller makes sure that four bytes follow the offset.
uint32_t le32(const std::vector<char>& b, size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
uint16_t le16(const std::vector<char>& b, size_t at) {
    uint16_t v = 0;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

TEST(SoundGen, WritesAPackageOfValidWavsAndAnIndex) {
    // The expected lengths follow from these lines. FX_BEEP lasts 100 + 20 = 120 ms with its
    // release. FX_LOUD starts its third chord at 100 ms and ends at 150, past the 30 ms noise.
    // BG_LOOP lasts the 500 ms its own line sets.
    const char* text =
        "# comment line\n"
        "sound FX_BEEP\n"
        "tone freq=A4>A5 len=100 release=20 wave=square\n"
        "\n"
        "sound FX_LOUD\n"
        "chord notes=C4+E4+G4 len=50 vol=1 release=0 repeat=3 every=50\n"
        "noise len=30 vol=1 lowpass=800\n"
        "sound BG_LOOP loop len=500\n"
        "melody tempo=240 wave=triangle release=200 | C5/1 R/0.5 E5+G5/0.5\n";
    std::vector<soundgen::SoundDef> defs;
    std::string error;
    ASSERT_TRUE(soundgen::parse(text, "tiny.txt", defs, error)) << error;
    fs::path dir = fs::temp_directory_path() / ("rt-soundgen-" + std::to_string(getpid()));
    ASSERT_TRUE(soundgen::writePackage(defs, dir.string(), error)) << error;

    SoundPackage pkg;
    ASSERT_TRUE(pkg.load(dir.string()));
    struct Expect {
        const char* id;
        uint32_t lengthMs;
    } expects[] = {{"FX_BEEP", 120}, {"FX_LOUD", 150}, {"BG_LOOP", 500}};
    ASSERT_EQ(pkg.entries().size(), 3u);
    for (auto& e : expects) {
        const auto* entry = pkg.find(e.id);
        ASSERT_TRUE(entry) << e.id;
        EXPECT_EQ(entry->lengthMs, e.lengthMs) << e.id;
        auto wav = readAll(entry->path);
        ASSERT_GE(wav.size(), 44u);
        EXPECT_EQ(std::string(wav.data(), 4), "RIFF");
        EXPECT_EQ(std::string(wav.data() + 8, 8), "WAVEfmt ");
        EXPECT_EQ(le16(wav, 20), 1) << "PCM";
        EXPECT_EQ(le16(wav, 22), 1) << "mono";
        EXPECT_EQ(le32(wav, 24), uint32_t(soundgen::kSampleRate));
        EXPECT_EQ(le16(wav, 34), 16);
        uint32_t data = le32(wav, 40);
        EXPECT_EQ(data + 44, wav.size());
        // Mono 16-bit sound takes two bytes a sample, so half the data size is the number of
        // samples.
        EXPECT_EQ(soundgen::lengthMs(data / 2), e.lengthMs) << e.id;
        int peak = 0, nonZero = 0;
        for (size_t i = 44; i + 1 < wav.size(); i += 2) {
            int s = std::abs(static_cast<int>(static_cast<int16_t>(le16(wav, i))));
            peak = std::max(peak, s);
            nonZero += s > 0;
        }
        EXPECT_GT(nonZero, 100) << e.id << " is silent";
        // The bound comes to 29491. FX_LOUD starts three notes and a noise together at full
        // volume, so it puts the limit to the test.
        EXPECT_LE(peak, 0.9 * 32767 + 1) << e.id << " is not limited";
    }
    // The loop's last note rings past its end; the tail wraps to the start.
    auto loop = soundgen::render(defs[2]);
    // At tempo 240 a beat is 250 ms, so the notes fill 250 + 125 + 125 = 500 ms, the whole loop,
    // and the 200 ms release has no room left but at the start.
    EXPECT_NE(loop[10], 0);
    fs::remove_all(dir);
}

TEST(SoundGen, RejectsMalformedLinesNamingTheLine) {
    struct Case {
        const char* text;
        const char* where;
        const char* says;
    } cases[] = {
        {"sound FX_A\ntone freq=440 frq=3\n", "bad.txt:2:", "frq"},
        {"tone freq=440\n", "bad.txt:1:", "before the first"},
        {"sound FX_A\nbeep freq=440\n", "bad.txt:2:", "beep"},
        {"sound FX_A\ntone freq=H4\n", "bad.txt:2:", "H4"},
        {"sound FX_A\ntone freq=440 vol=2\n", "bad.txt:2:", "vol"},
        {"sound FX_A\ntone freq=440 len=abc\n", "bad.txt:2:", "abc"},
        {"sound FX_A\ntone len=50\n", "bad.txt:2:", "freq"},
        {"sound FX_A\nmelody | C5 D5/1\n", "bad.txt:2:", "C5"},
        {"sound FX_A\nmelody tempo=120\n", "bad.txt:2:", "notes"},
        {"sound FX_A\ntone freq=440 repeat=3\n", "bad.txt:2:", "every"},
        {"sound FX_A\ntone freq=440 len=59000 release=2000\n", "bad.txt:2:", "60 s"},
        {"sound FX_A\ntone freq=440\nsound FX_A\ntone freq=220\n", "bad.txt:3:", "twice"},
        {"sound FX_A\n\nsound FX_B\ntone freq=440\n", "bad.txt:1:", "no voices"},
        {"sound fx_lower\n", "bad.txt:1:", "fx_lower"},
        {"sound BG_A loop\n", "bad.txt:1:", "len"},
        {"sound FX_A\nnoise freq=440\n", "bad.txt:2:", "freq"},
    };
    for (auto& tc : cases) {
        std::vector<soundgen::SoundDef> defs;
        std::string error;
        EXPECT_FALSE(soundgen::parse(tc.text, "bad.txt", defs, error)) << tc.text;
        EXPECT_NE(error.find(tc.where), std::string::npos) << error;
        EXPECT_NE(error.find(tc.says), std::string::npos) << error;
    }
}

TEST(SoundGen, RenderIsRepeatableAndDiffersById) {
    std::vector<soundgen::SoundDef> defs;
    std::string error;
    ASSERT_TRUE(soundgen::parse("sound FX_A\nnoise len=40\nsound FX_B\nnoise len=40\n", "n", defs, error));
    EXPECT_EQ(soundgen::render(defs[0]), soundgen::render(defs[0]));
    // Both sounds have the same noise line, so the difference can come from the id alone.
    EXPECT_NE(soundgen::render(defs[0]), soundgen::render(defs[1]));
}

// How far a loop jumps where it wraps, against the sound's usual step from one
// sample to the next: a click is a join far above the usual step.
struct Join {
    int jump;
    int usualStep;
};
// The usual step is the median, which a few large leaps do not raise. For 0, 3, 5, 4 the steps are
// 3, 2, 1, so the usual step is 2 and the jump from 4 back to 0 is 4. At least two samples are
// needed.
Join joinOf(const std::vector<int16_t>& s) {
    std::vector<int> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    return {std::abs(s.front() - s.back()), steps[steps.size() / 2]};
}

TEST(SoundGen, ALoopEndsWhereItBeginsWhateverStopsAtItsJoin) {
    const char* cases[] = {
        "sound BG_A loop len=500\nchord notes=73.4+110 len=500 wave=saw lowpass=450 attack=0 release=0\n",
        "sound BG_A loop len=500\nnoise len=500 lowpass=400 attack=0 release=0\n",
        "sound BG_A loop len=500\ntone freq=441 len=480 wave=square release=100\n",
        "sound BG_A loop len=500\nmelody tempo=240 wave=triangle release=200 | C5/1 R/0.5 E5+G5/0.5\n",
    };
    for (const char* text : cases) {
        std::vector<soundgen::SoundDef> defs;
        std::string error;
        ASSERT_TRUE(soundgen::parse(text, "loop.txt", defs, error)) << error;
        auto s = soundgen::render(defs[0]);
        // Tails that ring past 500 ms must not lengthen the loop: half a second stays half the
        // sample rate.
        ASSERT_EQ(s.size(), size_t(soundgen::kSampleRate / 2)) << text;
        EXPECT_LE(joinOf(s).jump, 1) << text;
    }
}

TEST(SoundGen, EveryLoopTheGameDescribesJoinsWithoutAClick) {
    const fs::path dir = fs::path(TEST_DATA_DIR) / ".." / ".." / "assets" / "sound";
    int loops = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream f(entry.path());
        std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::vector<soundgen::SoundDef> defs;
        std::string error;
        ASSERT_TRUE(soundgen::parse(text, entry.path().string(), defs, error)) << error;
        for (const auto& def : defs) {
            if (!def.loop) continue;
            ++loops;
            Join j = joinOf(soundgen::render(def));
            // Looser than the limit of 1 above: here a join may be as large as the sound's own
            // median step.
            EXPECT_LE(j.jump, j.usualStep) << def.id << " jumps " << j.jump << " where it wraps";
        }
    }
    // Without this the test would pass on a folder that describes no loops.
    EXPECT_GT(loops, 0) << "no looping sound in " << dir;
}

}  // namespace
