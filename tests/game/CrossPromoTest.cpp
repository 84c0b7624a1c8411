// The promotion overlay: its modes, the column of tiles from the app
// information, a tile's tap, and the rules of its in-app pages.
#include <cmath>

#include "AppInfoFixture.h"
#include "controller/WebView.h"
#include "rt/input/PointerEvent.h"
#include "ui/CrossPromo.h"

using namespace appinfotest;
using controller::ExternalResManager;
using ui::CrossPromo;

namespace {

// Records what the overlay does with a page and lets the test play the page.
class FakeWebView : public controller::WebView {
public:
    // Loading and showing are recorded separately, so a test can tell a page that is shown again
    // from one that is loaded again.
    void load(const std::string& url) override { loads.push_back(url); }
    void show(const rt::Rect& viewport) override {
        shownAt = viewport;
        on = true;
    }
    void close() override {
        on = false;
        ++closes;
    }
    bool shown() const override { return on; }

    std::vector<std::string> loads;
    rt::Rect shownAt;
    bool on = false;
    int closes = 0;
};

class CrossPromoTest : public AppInfoFixture {
protected:
    void SetUp() override {
        AppInfoFixture::SetUp();
        promo = CrossPromo::getInstance();
    }
    void TearDown() override {
        // A test may have installed a factory that refers to its own local variables, which are
        // gone by now, so it is taken out before the base fixture goes down.
        controller::WebView::install(nullptr);
        AppInfoFixture::TearDown();
    }
    // The information with n tiles answered and its package loaded.
    void ready(int n) {
        http->on(std::string(kServer) + "/appinfo/", rt::FakeReply::answer(200, answerJson(n)));
        http->on(std::string(kServer) + "/res/cp.json", rt::FakeReply::answer(200, packageJson(n)));
        startReachable();
        frames(3);
        ASSERT_TRUE(manager().isResReady());
    }
    static void click(rt::DisplayObject* target) {
        rt::Event e(rt::PointerEvent::CLICK);
        target->dispatchEvent(e);
    }
    // Gives the name of the first child in the tile's holder "c", or an empty string when the
    // holder is missing or has no child. The tile's view has to be a container.
    std::string pictureIn(const CrossPromo::Tile& tile) const {
        auto c = std::dynamic_pointer_cast<rt::Container>(
            std::dynamic_pointer_cast<rt::Container>(tile.view)->getChildByName("c"));
        return c && c->numChildren() ? c->getChildAt(0)->name() : "";
    }
    std::shared_ptr<CrossPromo> promo;
};

TEST_F(CrossPromoTest, OnAWideScreenFourTilesStandInEqualGapsAtTheLeftEdge) {
    ready(7);
    stage->addChild(promo);  // put on screen after the package: it builds its column itself
    auto& tiles = promo->tiles();
    ASSERT_EQ(tiles.size(), 4u);
    // Four tiles of 200 in a height of 1080 leave 280 for five gaps of 56. The first centre is at
    // 56 + 100 = 156, and each further one is 256 lower.
    double ys[] = {156, 412, 668, 924};
    for (int k = 0; k < 4; ++k) {
        auto& t = tiles[k];
        // Names count from 1 while links and pictures count from 0, so tile "c1" holds "pic0".
        EXPECT_EQ(t.view->name(), "c" + std::to_string(k + 1));
        EXPECT_EQ(t.view->className(), k % 2 == 0 ? "TPL_CP1" : "TPL_CP2");
        EXPECT_DOUBLE_EQ(t.view->x(), 120);
        EXPECT_DOUBLE_EQ(t.view->y(), ys[k]);
        EXPECT_DOUBLE_EQ(t.initScale, 1);
        EXPECT_EQ(t.link, "https://store.example/t" + std::to_string(k));
        EXPECT_EQ(pictureIn(t), "pic" + std::to_string(k));
        EXPECT_FALSE(std::dynamic_pointer_cast<rt::Container>(t.view)->mouseChildren());
    }
    EXPECT_EQ(promo->cpItemsLayer()->numChildren(), 4);
}

TEST_F(CrossPromoTest, OnAPadFiveTilesShareSixEqualGaps) {
    stage->setSize(1024, 768);
    controller::ScreenSolution::getInstance().update(1024, 768);
    stage->addChild(promo);
    ready(7);  // the package arrives while the overlay is on screen
    auto& tiles = promo->tiles();
    ASSERT_EQ(tiles.size(), 5u);
    // The smaller ratio wins, here 1024 / 1920 = 0.533, so a tile is about 106.7 high. Five of
    // them leave about 234.7, or six gaps of 39.1, which puts the first centre near 92.4.
    double s = std::min(1024.0 / 1920, 768.0 / 1080);
    double g = (768 - 5 * 200 * s) / 6;
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(tiles[k].view->y(), (k + 1) * g + k * 200 * s + 100 * s, 1e-9) << k;
        EXPECT_NEAR(tiles[k].view->x(), 120 * 1024.0 / 1920, 1e-9);
        EXPECT_NEAR(tiles[k].view->scaleX(), s, 1e-12);
    }
    // Top gap, gaps between and bottom gap are the same.
    EXPECT_NEAR(tiles[0].view->y() - 100 * s, g, 1e-9);
    EXPECT_NEAR(768 - (tiles[4].view->y() + 100 * s), g, 1e-9);
}

TEST_F(CrossPromoTest, BackOnTheStartScreenTheColumnShowsTheNextWindow) {
    stage->addChild(promo);
    ready(7);
    promo->setAsGame(true);
    EXPECT_FALSE(promo->columnVisible());
    // Returning from the game mode moves the window on by a full column. The first one showed t0
    // to t3, so this one starts at t4 and wraps past t6 to t0.
    promo->setAsGame(false);
    ASSERT_EQ(promo->tiles().size(), 4u);
    std::vector<std::string> links;
    // The last two characters are enough to tell the links apart, as there are fewer than ten
    // tiles.
    for (auto& t : promo->tiles()) links.push_back(t.link.substr(t.link.size() - 2));
    EXPECT_EQ(links, (std::vector<std::string>{"t4", "t5", "t6", "t0"}));
    EXPECT_TRUE(promo->columnVisible());
}

TEST_F(CrossPromoTest, WithFewerThumbsThanTilesTheLaterTileKeepsThePicture) {
    stage->addChild(promo);
    ready(3);
    auto& tiles = promo->tiles();
    ASSERT_EQ(tiles.size(), 4u);
    // Three thumbs fill four tiles as 0, 1, 2, 0, so the first and last tile want the same
    // picture. It ends up in the last one and leaves the first holder empty, while the link is
    // kept by both.
    EXPECT_EQ(pictureIn(tiles[0]), "");
    EXPECT_EQ(pictureIn(tiles[3]), "pic0");
    EXPECT_EQ(tiles[0].link, tiles[3].link);
}

TEST_F(CrossPromoTest, WithoutUsableTilesTheColumnStaysEmpty) {
    http->on(std::string(kServer) + "/appinfo/", rt::FakeReply::answer(200, R"({"thumbs":[],"info":{}})"));
    stage->addChild(promo);
    startReachable();
    frames(3);
    // Building the column by hand must not produce tiles either when the information has no
    // thumbs.
    promo->initCrosspromos();
    EXPECT_TRUE(promo->tiles().empty());
    EXPECT_EQ(promo->cpItemsLayer()->numChildren(), 0);
}

TEST_F(CrossPromoTest, ATileTapLogsItsPositionPulsesAndOpensItsLink) {
    stage->addChild(promo);
    ready(7);
    auto tile = promo->tiles()[1].view;
    click(tile.get());
    // The log counts positions from 1, so the tile at index 1 is reported as 2.
    EXPECT_TRUE(traced("[LOG]左侧小图2"));
    ASSERT_EQ(opener->opened().size(), 1u);
    EXPECT_EQ(opener->opened()[0], "https://store.example/t1");
    // The pulse takes 300 ms up to 1.1 and another 300 ms back to 1. The next step of 150 ms
    // therefore stops it halfway down, where the second tap has to reset the scale to 1 at once.
    frame(300);
    EXPECT_NEAR(tile->scaleX(), 1.1, 1e-6);
    frame(150);
    click(tile.get());  // again during the pulse: from the start
    EXPECT_DOUBLE_EQ(tile->scaleX(), 1);
    frame(300);
    EXPECT_NEAR(tile->scaleX(), 1.1, 1e-6);
    frame(300);
    EXPECT_NEAR(tile->scaleX(), 1, 1e-6);
    // A tap during the pulse still opens the link, so both taps count.
    EXPECT_EQ(opener->opened().size(), 2u);
}

TEST_F(CrossPromoTest, TheModesShowTheirButtons) {
    stage->addChild(promo);
    struct Row {
        const char* call;
        bool rate, more, map, back, column;
    };
    // The overlay starts out hidden as a whole, although the rate button's own flag is already on.
    // The first mode call makes it visible.
    EXPECT_FALSE(promo->visible());
    EXPECT_TRUE(promo->rateVisible());
    EXPECT_FALSE(promo->moreVisible() || promo->mapVisible() || promo->backVisible() || promo->homeVisible());
    EXPECT_FALSE(promo->btnPolicy()->visible() || promo->btnCollection()->visible());
    // The rows run in order on one overlay, so a result can depend on the row before.
    // showBack(false) brings up the back button without the map and showBack(true) does the
    // reverse, while hideBack(false) shows the back button and keeps the map.
    Row rows[] = {
        {"game", false, false, true, false, false},           {"start", true, true, false, false, true},
        {"game", false, false, true, false, false},           {"hideMapAndBack", false, false, false, false, false},
        {"showBack false", false, false, false, true, false}, {"showBack true", false, false, true, false, false},
        {"hideBack false", false, false, true, true, false},  {"hideBack true", false, false, true, false, false}};
    for (auto& r : rows) {
        // Held as a std::string so that the comparisons below look at the text and not at
        // pointers.
        std::string call = r.call;
        if (call == "game") promo->setAsGame(true);
        if (call == "start") promo->setAsGame(false);
        if (call == "hideMapAndBack") promo->hideMapAndBack();
        if (call == "showBack false") promo->showBack(false);
        if (call == "showBack true") promo->showBack(true);
        if (call == "hideBack false") promo->hideBack(false);
        if (call == "hideBack true") promo->hideBack(true);
        EXPECT_EQ(promo->rateVisible(), r.rate) << call;
        EXPECT_EQ(promo->moreVisible(), r.more) << call;
        EXPECT_EQ(promo->mapVisible(), r.map) << call;
        EXPECT_EQ(promo->backVisible(), r.back) << call;
        EXPECT_EQ(promo->columnVisible(), r.column) << call;
        EXPECT_FALSE(promo->homeVisible()) << call;
        EXPECT_TRUE(promo->visible()) << call;
    }
}

TEST_F(CrossPromoTest, ButtonsKeepTheirCornersOnAnyScreen) {
    stage->addChild(promo);
    // The overlay is already on stage when the size changes, so it has to place its buttons again
    // by itself.
    stage->setSize(1024, 768);
    controller::ScreenSolution::getInstance().update(1024, 768);
    double s = std::min(1024.0 / 1920, 768.0 / 1080);
    EXPECT_NEAR(promo->btnMap()->x(), 110 * s, 1e-9);
    EXPECT_NEAR(promo->btnMap()->y(), 100 * s, 1e-9);
    // Buttons keep their scaled distance to the nearest edges. The rate button is 110 from the
    // right in the 1920 layout, so here it stands at 1024 - 110 * 0.533, about 965.3.
    EXPECT_NEAR(promo->btnRate()->x(), 1024 - (1920 - 1810) * s, 1e-9);
    EXPECT_NEAR(promo->btnRate()->y(), 768 - (1080 - 980) * s, 1e-9);
    // The home button keeps its share of the width instead: 960 of 1920 becomes 512 of 1024.
    EXPECT_NEAR(promo->btnHome()->x(), 960 * 1024.0 / 1920, 1e-9);
    EXPECT_NEAR(promo->btnRate()->scaleX(), s, 1e-12);
}

TEST_F(CrossPromoTest, PagesNeverNavigateInsideTheView) {
    std::vector<std::shared_ptr<FakeWebView>> made;
    controller::WebView::install([&] {
        made.push_back(std::make_shared<FakeWebView>());
        return made.back();
    });
    manager().init(*root);
    stage->addChild(promo);
    // The tiles were never loaded in this test, so the page has to open without them.
    click(promo->btnMore());
    ASSERT_EQ(made.size(), 1u);
    // Stays valid when made grows later, because the vector holds pointers and the page itself
    // does not move.
    auto& apps = *made[0];
    ASSERT_EQ(apps.loads.size(), 1u);
    EXPECT_EQ(apps.loads[0],
              std::string(kServer) + "/appresource/pages/moreapps.html#id=com.vornaska.apps.lumbreljorvel");
    EXPECT_TRUE(traced("[LOG]more app"));
    EXPECT_TRUE(apps.shown());
    EXPECT_EQ(apps.shownAt, (rt::Rect{0, 0, 1920, 1080}));

    // Plays a link tapped in the page: the address goes to the opener and the page stays up.
    apps.onNavigate("https://maker.example/app/7");
    EXPECT_EQ(opener->opened().back(), "https://maker.example/app/7");
    EXPECT_TRUE(apps.shown());
    // The message has a suffix after the constant, so the overlay cannot rely on comparing the
    // whole text. The address that failed is then handed to the opener.
    apps.onError(std::string(controller::WebView::UNSUPPORTED_PROTOCOL) + " (-1002)", "market://details?id=x");
    EXPECT_EQ(opener->opened().back(), "market://details?id=x");
    apps.onError("timed out", "https://maker.example/slow");
    apps.onNavigate("javascript:alert(1)");  // refused by the opener
    apps.onNavigate("http://maker.example/plain");
    apps.onNavigate("file:///etc/passwd");
    // Still the https link and the market link: neither the timeout nor the three refused
    // addresses added one.
    EXPECT_EQ(opener->opened().size(), 2u);
    EXPECT_TRUE(traced("url refused (plain http)"));
    // The page asks to be closed by navigating to this address.
    apps.onNavigate("about:blank#close");
    EXPECT_FALSE(apps.shown());
    EXPECT_EQ(apps.closes, 1);

    click(promo->btnMore());  // the same page again, not reloaded
    EXPECT_EQ(made.size(), 1u);
    EXPECT_EQ(apps.loads.size(), 1u);
    EXPECT_TRUE(apps.shown());

    stage->setSize(1280, 720);
    controller::ScreenSolution::getInstance().update(1280, 720);
    // A page on screen is given the new area when the screen size changes.
    EXPECT_EQ(apps.shownAt, (rt::Rect{0, 0, 1280, 720}));

    click(promo->btnPolicy());
    // The policy page gets a view of its own, so the apps page keeps what it has loaded.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1]->loads[0], std::string(kServer) + "/app-privacy1.html");
}

TEST_F(CrossPromoTest, WithoutAWebViewThePagesDoNothing) {
    stage->addChild(promo);
    // No factory is installed here, so a click leaves both page pointers null, adds a trace line
    // and opens nothing outside instead.
    click(promo->btnPolicy());
    click(promo->btnMore());
    EXPECT_EQ(promo->parentWeb(), nullptr);
    EXPECT_EQ(promo->appsWeb(), nullptr);
    EXPECT_TRUE(traced("no in-app web view"));
    EXPECT_TRUE(opener->opened().empty());
}

TEST_F(CrossPromoTest, TheHomeButtonSendsBack2MainAndTheRateButtonLogs) {
    root->addChild(promo);
    int back2main = 0;
    // The listener sits on the overlay's parent, so the event has to travel up from the overlay to
    // be counted.
    root->listen(CrossPromo::BACK2MAIN, [&](rt::Event&) { ++back2main; });
    click(promo->btnHome());
    EXPECT_EQ(back2main, 1);
    click(promo->btnRate());
    EXPECT_TRUE(traced("[LOG]去评价"));
}

}  // namespace
