// A document, a package folder or a downloaded package is refused when one
// instance of a symbol would build too many display objects, or nest symbols
// too deep, before anything is built.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "rt/assets/InstanceCost.h"
#include "rt/assets/Library.h"
#include "rt/assets/Packages.h"
#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"
#include "rt/net/FakeHttp.h"
#include "rt/time/Clock.h"
#include "rt/timeline/MovieClip.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

std::string layerShowing(const std::string& symbol) {
    return R"({"spans": [{"from": 1, "symbol": ")" + symbol + R"("}]})";
}
// One rectangle, which counts as one display object in the totals worked out below.
const char* kShapeLayer = R"({"spans": [{"from": 1, "shapes": [{"type": "rect", "w": 4, "h": 4, "fill": "#ff0000"}]}]})";

// A symbol with one layer showing each name given (and a shape).
std::string symbolShowing(const std::vector<std::string>& names) {
    // The shape layer comes first, so the list is valid even without names. A name given twice
    // gets two layers and therefore two separate instances.
    std::string layers = kShapeLayer;
    for (auto& n : names) layers += ", " + layerShowing(n);
    return R"({"layers": [)" + layers + "]}";
}

// prefix0 shows prefix1 `fanout` times, ... down to prefix<levels-1>;
// `back` is also shown by every level.
std::string tower(const std::string& prefix, int levels, int fanout, const std::string& back = {}) {
    // For example, tower("p", 3, 2) makes p0 show p1 twice and p1 show p2 twice, which is 1 + 2 +
    // 4 = 7 clips, each with a shape. The text grows by one symbol per level while the number of
    // clips multiplies.
    std::string doc = R"({"symbols": {)";
    for (int i = 0; i < levels; ++i) {
        std::vector<std::string> shows;
        // The last level has no next symbol to show, so it holds only its shape and, if given,
        // `back`.
        if (i + 1 < levels) shows.assign(size_t(fanout), prefix + std::to_string(i + 1));
        if (!back.empty()) shows.push_back(back);
        doc += (i ? ", \"" : "\"") + prefix + std::to_string(i) + "\": " + symbolShowing(shows);
    }
    return doc + "}}";
}

// One symbol with `spans` shapes one after another on one layer.
std::string wide(const std::string& name, int spans) {
    // The shapes follow one another on the timeline, yet the limits count each of them. wide(name,
    // 6000) therefore costs 6001 objects: the shapes and the clip itself.
    std::string list;
    for (int f = 1; f <= spans; ++f)
        list += std::string(f > 1 ? ", " : "") + R"({"from": )" + std::to_string(f) +
                R"(, "shapes": [{"type": "rect", "w": 1, "h": 1, "fill": "#000000"}]})";
    return R"({"symbols": {")" + name + R"(": {"layers": [{"spans": [)" + list + "]}]}}}";
}

class InstanceLimits : public ::testing::Test {
protected:
    void SetUp() override {
        Library::instance().clear();
        Trace::clear();
    }
    void TearDown() override {
        // Queued package work must run before the library is cleared, or it could register symbols
        // that the next test would find.
        MainQueue::drain();
        Library::instance().clear();
        Http::install(nullptr);
        Http::setServer("");
        Clock::install(nullptr);
        Trace::clear();
    }
};

}  // namespace

// The seven-level tower makes 5461 clips with a shape each, 10922 objects, and fits; an eighth
// level would bring 21845 clips and go over. A chain of 24 is exactly at the depth limit. The ring
// and the self-showing symbol make sure that counting ends on a cycle, and that a cycle alone is
// no reason to refuse.
TEST_F(InstanceLimits, DocumentsBeyondTheLimitsAreRefusedNamingTheSymbol) {
    struct Case {
        const char* what;
        std::string doc;
        std::string error;  // empty: loads
    } cases[] = {
        // 4^11 clips from 2.4 KB of JSON.
        {"twelve symbols each showing the next four times", tower("bomb.S", 12, 4),
         "symbol \"bomb.S0\" would build more than 20000 display objects"},
        {"the same, each also showing the first again", tower("ring.S", 12, 4, "ring.S0"),
         "symbol \"ring.S0\" would build more than 20000 display objects"},
        {"a chain of 30 symbols", tower("deep.S", 30, 1), "symbol \"deep.S0\" nests symbols more than 24 deep"},
        {"seven symbols each showing the next four times", tower("fine.S", 7, 4), ""},
        {"a chain of 24 symbols", tower("chain.S", 24, 1), ""},
        {"a symbol showing itself", tower("self.S", 1, 1, "self.S0"), ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Library::instance().clear();
        auto r = Library::instance().loadJson(c.doc, "doc.json");
        EXPECT_EQ(r.ok, c.error.empty()) << r.error;
        // For the rows that load, the expected text is empty, and an empty text is found in any
        // string, so this line checks only the refusals.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        if (!c.error.empty()) {
            EXPECT_NE(r.error.find("art document \"doc.json\""), std::string::npos) << r.error;
            EXPECT_TRUE(Library::instance().names().empty()) << "nothing of a refused file is registered";
        }
    }
    // What loads, builds: 1 + 4 + ... + 4^6 clips with a shape each.
    Library::instance().clear();
    ASSERT_TRUE(Library::instance().loadJson(tower("fine.S", 7, 4), "fine.json"));
    // The counter gets its symbols through a function, so it can also count ones that do not come
    // from the library.
    InstanceCounter count([](const std::string& n) { return Library::instance().symbol(n); });
    EXPECT_EQ(count.of("fine.S0").objects, size_t(2 * (1 + 4 + 16 + 64 + 256 + 1024 + 4096)));
    // The symbol asked for counts as the first level, so seven levels give 7.
    EXPECT_EQ(count.of("fine.S0").depth, 7);
    auto clip = std::make_shared<MovieClip>("fine.S0");
    // The four clips of the next level and the symbol's own shape.
    EXPECT_EQ(clip->numChildren(), 5);
}

TEST_F(InstanceLimits, FilesOfAFolderAreCountedTogether) {
    // The process id keeps test programs running at the same time out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("instance-limits-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // a.json is read first and shows a symbol that b.json defines.
    std::ofstream(dir / "a.json") << R"({"symbols": {"top": )" +
                                         symbolShowing({"mid", "mid", "mid", "mid", "mid"}) + "}}";
    // "mid" costs 5001 objects and is fine alone. Five of them make 25005, but that shows only
    // when a.json is counted together with this file. Each stream is a temporary that closes at
    // the end of its statement, so the files are complete before the folder is read.
    std::ofstream(dir / "b.json") << wide("mid", 5000);
    auto r = Library::instance().loadFolder(dir.string());
    // The checks here are EXPECT, not ASSERT, so the folder is removed even when one of them
    // fails.
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("symbol \"top\" would build more than 20000 display objects"), std::string::npos)
        << r.error;
    fs::remove_all(dir);
}

TEST_F(InstanceLimits, PackagesAreCountedWithTheSymbolsTheyJoinAndRefusedWhole) {
    auto clock = std::make_shared<VirtualClock>();
    Clock::install(clock);
    // Within the limit by itself, so it loads. Four instances of it come to 24004 objects and go
    // over, while the two in ok.json come to 12002 and fit.
    ASSERT_TRUE(Library::instance().loadJson(wide("app.Big", 6000), "app.json"));
    auto http = std::make_shared<FakeHttp>();
    // Four instances of the app's own 6001-object symbol.
    http->on("https://maker.example/join.json",
             FakeReply::answer(200, R"({"symbols": {"pkg.Joiner": )" +
                                        symbolShowing({"app.Big", "app.Big", "app.Big", "app.Big"}) +
                                        R"(, "pkg.Harmless": {"layers": []}}})"));
    http->on("https://maker.example/bomb.json", FakeReply::answer(200, tower("pkg.S", 12, 4)));
    http->on("https://maker.example/ok.json", FakeReply::answer(200, R"({"symbols": {"ok.S0": )" + symbolShowing({"app.Big", "app.Big"}) + "}}"));
    Http::install(http);
    // Remote packages are taken only from the host of the server address, so this has to match the
    // addresses above.
    Http::setServer("https://maker.example/api");
    struct Case {
        const char* url;
        std::string error;  // empty: completes
    } cases[] = {
        {"https://maker.example/join.json", "symbol \"pkg.Joiner\" would build more than 20000"},
        {"https://maker.example/bomb.json", "symbol \"pkg.S0\" would build more than 20000"},
        {"https://maker.example/ok.json", ""},
    };
    for (auto& c : cases) {
        auto load = Packages::loadUrl(c.url);
        // A download needs more than one turn of the queue: the reply arrives in one, and the load
        // may finish in a later one.
        for (int i = 0; i < 3 && !load->finished(); ++i) MainQueue::drain();
        ASSERT_TRUE(load->finished()) << c.url;
        EXPECT_EQ(load->succeeded(), c.error.empty()) << c.url << ": " << load->message();
        EXPECT_NE(load->message().find(c.error), std::string::npos) << load->message();
    }
    // This symbol would fit without trouble, but it came with one that does not. The same holds
    // for pkg.S11, the last level of the tower, which holds a single shape.
    EXPECT_FALSE(Library::instance().has("pkg.Harmless"));
    EXPECT_FALSE(Library::instance().has("pkg.S11"));
    EXPECT_TRUE(Library::instance().has("ok.S0"));

    // A package beside the app, the same.
    fs::path root = fs::temp_directory_path() / ("instance-limits-pkg-" + std::to_string(::getpid()));
    fs::create_directories(root / "joiner");
    // The file shows app.Big without defining it, so the count is right only if symbols already in
    // the library are looked up as well.
    std::ofstream(root / "joiner" / "art.json")
        << R"({"symbols": {"local.Joiner": )" + symbolShowing({"app.Big", "app.Big", "app.Big", "app.Big"}) +
               R"(, "local.Harmless": {"layers": []}}})";
    Packages::setRoot(root.string());
    auto load = Packages::load("joiner");
    // A local package needs no reply, so a single turn is enough.
    MainQueue::drain();
    ASSERT_TRUE(load->finished());
    EXPECT_FALSE(load->succeeded());
    EXPECT_NE(load->message().find("symbol \"local.Joiner\" would build more than 20000"), std::string::npos)
        << load->message();
    EXPECT_FALSE(Library::instance().has("local.Harmless"));
    fs::remove_all(root);
}
