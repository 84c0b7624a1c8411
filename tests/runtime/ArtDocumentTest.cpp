/*
 * Feeds art documents, JSON with a "symbols" object, to the library and checks what gets
 * registered or how the refusal is worded. Text is loaded directly for the malformed cases, while
 * the folder tests go through real files and then build clips from the loaded symbols. The library
 * and the trace are shared by all the tests in the process, so symbols and lines left by one test
 * are visible to the next. Tests therefore clear the trace around their loads, and the path test
 * also clears the library after each case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "rt/assets/Library.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/TextField.h"
#include "rt/timeline/MovieClip.h"

using namespace rt;

namespace {

// A document holding one good symbol and the given one, named "ad.Bad".
std::string docWith(const std::string& badSymbol) {
    // The argument is pasted in unescaped, so it must be a JSON value in its own right: "[]" gives
    // {"symbols": {"ad.Fine": {"frames": 2}, "ad.Bad": []}}. The valid neighbour is there to show
    // whether a refused file was registered in part.
    return R"({"symbols": {"ad.Fine": {"frames": 2}, "ad.Bad": )" + badSymbol + "}}";
}

// A key and its value without outer braces, to be spliced into a span after a comma. It is valid
// content, so a case using it fails only for the fault it is meant to show.
const char* kBox = R"("shapes": [{"type": "rect", "w": 1, "h": 1, "fill": "#000000"}])";

// Each case breaks one rule, and its fragment is the part of the message that names that rule.
// Layers, spans, shapes and keys are counted from 1 in messages. For example, a span over frames 1
// to 3 followed by one from frame 2 is reported as span 2 overlapping, and a key at frame 3 means
// the next must be at frame 4 or later.
TEST(ArtDocument, MalformedSymbolsRefuseTheWholeFile) {
    // A std::string, because a raw literal cannot be joined to a const char* with +.
    std::string box = kBox;
    struct Case {
        std::string symbol;
        const char* fragment;
    } cases[] = {
        {"[]", "must be an object"},
        {R"({"frames": 0})", "\"frames\" must be an integer"},
        {R"({"frames": 2.5})", "\"frames\" must be an integer"},
        {R"({"frames": 1, "layers": [{"spans": [{"from": 2, )" + box + "}]}]}", "frame 2 is used"},
        {R"({"scalex": 2})", "unknown key \"scalex\""},
        {R"({"layers": [{"spans": [{"from": "1", )" + box + "}]}]}", "layer 1 span 1: \"from\" must be an integer"},
        {R"({"layers": [{"name": "face", "spans": [{"from": 1, "to": 3, )" + box + "}, {\"from\": 2, " + box + "}]}]}",
         "layer 1 (face) span 2: overlaps"},
        {R"({"layers": [{"spans": [{"from": 1}]}]})", "exactly one of"},
        {R"({"layers": [{"spans": [{"from": 1, "symbol": "X", "text": {}}]}]})", "exactly one of"},
        {R"({"layers": [{"spans": [{"from": 1, "shapes": [{"type": "rect", "w": 1, "h": 1, "fill": "red"}]}]}]})",
         "shape 1: a colour must be"},
        {R"({"layers": [{"spans": [{"from": 1, "shapes": [{"type": "rect", "w": -1, "h": 1, "fill": "#000000"}]}]}]})",
         "\"w\" must be a number from 0"},
        {R"({"layers": [{"spans": [{"from": 1, "shapes": [{"type": "rect", "w": 1, "h": 1}]}]}]})", "draws nothing"},
        {R"({"layers": [{"spans": [{"from": 1, "shapes": [{"type": "path", "d": "M 0 0 L x", "fill": "#000000"}]}]}]})",
         "bad path data"},
        {R"({"layers": [{"spans": [{"from": 1, "shapes": [{"type": "star", "fill": "#000000"}]}]}]})",
         "unknown shape type \"star\""},
        {R"({"layers": [{"spans": [{"from": 1, "shapes": [{"type": "polygon", "points": [[0, 0], [1]], "fill": "#000000"}]}]}]})",
         "polygon needs at least three"},
        {R"({"layers": [{"spans": [{"from": 1, "text": {"align": "middle"}}]}]})", "\"align\" must be"},
        {R"({"layers": [{"spans": [{"from": 1, "to": 4, "keys": [{"frame": 3}, {"frame": 2}], )" + box + "}]}]}",
         "key 2: \"frame\" must be an integer from 4"},
        {R"({"layers": [{"spans": [{"from": 1, "alpha": 2, )" + box + "}]}]}",
         "\"alpha\" must be a number from 0 to 1"},
        {R"({"frames": 3, "actions": [{"frame": 1, "do": "jump"}]})", "unknown action \"jump\""},
        {R"({"frames": 3, "actions": [{"frame": 1, "do": "gotoAndStop", "to": 7}]})", "goes to frame 7 of 3"},
        {R"({"frames": 3, "actions": [{"frame": 1, "do": "gotoAndStop"}]})", "needs \"to\""},
        {R"({"frames": 3, "actions": [{"frame": 1, "do": "dispatch", "event": "", "bubbles": true}]})",
         "\"event\" is empty"},
        {R"({"bitmap": "../secret.png"})", "must name a .png file beside"},
    };
    for (auto& tc : cases) {
        SCOPED_TRACE(tc.symbol);
        // Ensures that the last line read at the end of the loop body was traced by this load.
        Trace::clear();
        auto r = Library::instance().loadJson(docWith(tc.symbol), "bad.json");
        EXPECT_FALSE(r.ok);
        // The name passed to loadJson is the only link back to the source, so the error has to
        // quote it along with the symbol.
        EXPECT_NE(r.error.find("\"bad.json\""), std::string::npos) << r.error;
        EXPECT_NE(r.error.find("symbol \"ad.Bad\""), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(tc.fragment), std::string::npos) << r.error;
        EXPECT_FALSE(Library::instance().has("ad.Fine")) << "nothing of a refused file is registered";
        EXPECT_FALSE(Library::instance().has("ad.Bad"));
        ASSERT_FALSE(Trace::lines().empty());
        // Position 0 means the line begins with the tag and the whole error; further text may
        // follow.
        EXPECT_EQ(Trace::lines().back().find("[Library] " + r.error), 0u);
    }
    Trace::clear();
}

// These faults lie outside any symbol, so the message can name only the document. The 100 nested
// brackets are balanced and valid JSON, which means the refusal must come from a depth limit and
// not from the syntax.
TEST(ArtDocument, MalformedFilesNameTheFile) {
    struct Case {
        std::string text;
        const char* fragment;
    } cases[] = {
        {"{\"symbols\": {", "not valid JSON"},
        {"[1, 2]", "must be an object with a \"symbols\" object"},
        {R"({"symbols": {}, "version": 2})", "unknown key \"version\""},
        {std::string(100, '[') + std::string(100, ']'), "nested deeper than"},
    };
    for (auto& tc : cases) {
        auto r = Library::instance().loadJson(tc.text, "broken.json");
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("art document \"broken.json\""), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(tc.fragment), std::string::npos) << r.error;
    }
    // A file that cannot be opened is reported through the result, with its path in the error.
    auto missing = Library::instance().loadFile("/nonexistent/art.json");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("/nonexistent/art.json"), std::string::npos);
    Trace::clear();
}

// The bound applies to the absolute position reached, not to the numbers as written. Two relative
// steps of 900000 are each acceptable but end at 1800000 and are refused, as are two h steps of
// 600000, which end at 1200000. Arcs are refused for extreme radii or rotation even when their end
// point is in range.
TEST(ArtDocument, PathDataKeepsToTheCoordinateBound) {
    struct Case {
        const char* d;
        const char* error;  // empty: loads
    } cases[] = {
        {"M 0 0 L 1000000 -1000000 A 10 10 0 0 1 20 20 Z", ""},
        {"M 0 0 L 1e7 0", "coordinate out of range"},
        {"M 0 0 l 900000 0 l 900000 0", "coordinate out of range"},
        {"M 0 0 C 0 0 0 0 0 -2e6", "coordinate out of range"},
        {"M 0 0 h 600000 h 600000", "coordinate out of range"},
        {"M 0 0 A 1e300 1e300 0 0 1 10 10", "arc out of range"},
        {"M 0 0 A 1e-300 1e-300 0 0 1 900000 900000", "arc out of range"},
        {"M -900000 0 A 5e-324 1 0 1 1 900000 1", "arc out of range"},
        {"M 0 0 A 10 10 1e300 0 1 20 20", "arc out of range"},
    };
    for (auto& c : cases) {
        std::string symbol = R"({"layers": [{"spans": [{"from": 1, "shapes": [{"type": "path", "d": ")" +
                             std::string(c.d) + R"(", "fill": "#000000"}]}]}]})";
        Trace::clear();
        auto r = Library::instance().loadJson(docWith(symbol), "bad.json");
        EXPECT_EQ(r.ok, std::string(c.error).empty()) << c.d << ": " << r.error;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.d << ": " << r.error;
        // An accepted case registers "ad.Fine" and "ad.Bad". Left in place, they would meet the
        // next case as duplicates and break the test that expects both to be absent.
        Library::instance().clear();
    }
    Trace::clear();
}

TEST(ArtDocument, FolderLoadsEachFileOnItsOwnAndFirstDefinitionsStay) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("art-doc-test-" + std::to_string(::getpid()));
    fs::create_directories(dir / "more");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the folder is loaded. "ad.First" is defined here with 3 frames and again in the
    // subfolder with 5.
    std::ofstream(dir / "a.json") << R"({"symbols": {"ad.First": {"frames": 3}}})";
    std::ofstream(dir / "more" / "b.json") << R"({"symbols": {"ad.First": {"frames": 5}, "ad.Second": {}}})";
    std::ofstream(dir / "c.json") << R"({"symbols": {"ad.Third": {"frames": -1}}})";
    std::ofstream(dir / "notes.txt") << "not a document";
    // Saved next to pics.json, since a bitmap name is looked up beside the document that uses it.
    ASSERT_TRUE(BitmapData(3, 2, 0xff00ff00).savePng((dir / "more" / "dot.png").string()));
    std::ofstream(dir / "more" / "pics.json") << R"({"symbols": {
        "ad.Dot": {"bitmap": "dot.png"},
        "ad.Dots": {"layers": [{"spans": [{"from": 1, "name": "dot", "symbol": "ad.Dot", "x": 4}]}]}}})";
    std::ofstream(dir / "d.json") << R"({"symbols": {"ad.Lost": {"bitmap": "lost.png"}}})";
    Trace::clear();
    auto r = Library::instance().loadFolder(dir.string());
    // One bad file makes the whole result fail, yet symbols from the good files are still
    // registered. The error collects the messages of the failing files, here both c.json and the
    // missing lost.png.
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("c.json"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("ad.Third"), std::string::npos) << r.error;
    // A repeated definition is no error: the first one, with 3 frames, stays and the repeat is
    // only traced.
    EXPECT_EQ(r.error.find("b.json"), std::string::npos) << r.error;
    ASSERT_TRUE(Library::instance().has("ad.First"));
    EXPECT_EQ(Library::instance().symbol("ad.First")->totalFrames, 3);
    EXPECT_TRUE(Library::instance().has("ad.Second"));
    EXPECT_FALSE(Library::instance().has("ad.Third"));
    EXPECT_NE(r.error.find("bitmap file not found: lost.png"), std::string::npos) << r.error;
    // Bitmap symbols read their PNG on first use.
    auto dots = std::make_shared<MovieClip>("ad.Dots");
    auto dot = dots->getChild<Bitmap>("dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->className(), "ad.Dot");
    EXPECT_EQ(dot->x(), 4);
    ASSERT_NE(dot->bitmapData(), nullptr);
    EXPECT_EQ(dot->bitmapData()->width(), 3);
    EXPECT_EQ(dot->bitmapData()->getPixel32(1, 1), 0xff00ff00u);
    bool tracedDuplicate = false;
    for (auto& l : Trace::lines()) tracedDuplicate |= l.find("\"ad.First\"") != std::string::npos;
    EXPECT_TRUE(tracedDuplicate);
    // Must come after the pixel checks, because the PNG is read on first use and not during
    // loading. The folder is then gone, which sets up the next check.
    fs::remove_all(dir);
    EXPECT_FALSE(Library::instance().loadFolder(dir.string()).ok);
    Trace::clear();
}

TEST(ArtDocument, SampleDocumentBuildsItsClips) {
    auto r = Library::instance().loadFolder(TEST_DATA_DIR "/document");
    ASSERT_TRUE(r.ok) << r.error;
    // Drops whatever loading traced, so the final check covers only building and stepping the
    // clips.
    Trace::clear();
    auto main = std::make_shared<MovieClip>("SampleMain");
    EXPECT_EQ(main->totalFrames(), 1);
    auto button = main->getChild<MovieClip>("button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->className(), "SampleButton");
    EXPECT_EQ(button->x(), 320);
    EXPECT_EQ(button->totalFrames(), 2);
    EXPECT_FALSE(button->isPlaying());
    // Looks the face up anew on each call, since a frame change may put another shape in its
    // place. A missing or empty face gives 0, which fails the comparison instead of crashing.
    auto faceColour = [&] {
        auto face = button->getChild<Shape>("face");
        return face && !face->graphics().empty() ? face->graphics().items()[0].fill->rgb : 0u;
    };
    EXPECT_EQ(faceColour(), 0x3fa9f5u);
    auto label = button->getChild<TextField>("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Play");
    EXPECT_EQ(label->align(), TextAlign::Center);
    button->gotoAndStop(2);
    EXPECT_EQ(faceColour(), 0xff9f1cu);
    // Compares pointers: the same label object must survive the frame change, not an equal copy.
    EXPECT_EQ(button->getChild<TextField>("label"), label) << "the label spans both frames";

    auto spinner = main->getChild<MovieClip>("spinner");
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->isPlaying());
    // Fetched once and read on all four frames, so the same object has to be turned from frame to
    // frame.
    auto blade = spinner->getChildByName("blade");
    // Entry 0 is padding, as frames count from 1. Frame 4 is three quarter turns, reported as -90
    // and not 270.
    double expect[] = {0, 0, 90, 180, -90};
    for (int f = 1; f <= 4; ++f) {
        spinner->gotoAndStop(f);
        EXPECT_NEAR(blade->rotation(), expect[f], 1e-9) << "frame " << f;
    }
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Trace::lines().empty()) << Trace::lines().front();
}

}  // namespace
