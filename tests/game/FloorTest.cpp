#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "GameContent.h"
#include "ItemFixture.h"
#include "controller/ScreenSolution.h"
#include "rt/assets/Library.h"
#include "rt/core/Trace.h"
#include "rt/display/Scrolling.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/render/PaintThread.h"
#include "rt/render/Renderer.h"
#include "ui/base/BaseFloor.h"
#include "ui/base/NormalSceneItem.h"
#include "ui/disableShapes/DisableLine.h"
#include "ui/disableShapes/DisableShape.h"
#include "vo/Constant.h"
#include "vo/MoveCheckData.h"

namespace game {
void registerGameClasses();
}

namespace {

using testbed::ProbeItem;
using ui::base::BaseFloor;

constexpr const char* PROP = "floortest.Prop";
constexpr double ART_WIDTH = 8000;

// A placed decoration 100 wide standing on its foot point.
class PropItem : public ui::base::NormalSceneItem {
public:
    PropItem() {
        setClassName(PROP);
        auto art = std::make_shared<rt::Shape>();
        art->graphics().beginFill(0x77aa55);
        art->graphics().drawRect(-50, -100, 100, 100);
        art->graphics().endFill();
        addChild(art);
    }
};

// The test floor's art with a blocked area (art 800..1000 x 600..700, items
// pushed below it) and a back edge at y 500 from art x 1600 to 2400.
class FloorUnderTest : public BaseFloor {
public:
    static inline std::vector<vo::SceneItemRow> rows;

    FloorUnderTest() : BaseFloor("FloorTestFloor") {
        setScrollRect(rt::Rect{0, 0, ART_WIDTH, 1090});
        auto areas = getChild<rt::Container>("areaViews");
        if (!areas) return;
        auto pond = std::make_shared<ui::disableShapes::DisableShape>("ui.disableShapes.Disable2Bottom");
        pond->graphics().beginFill(0x3366ff);
        pond->graphics().drawRect(800, 600, 200, 100);
        pond->graphics().endFill();
        areas->addChild(pond);
        // Its own marks only, whatever the game's art for the line holds.
        auto wall = std::make_shared<ui::disableShapes::DisableLine>();
        wall->removeChildren();
        wall->p3 = wall->p4 = wall->p5 = nullptr;
        auto mark = [&](const char* name, double x) {
            auto m = std::make_shared<rt::Sprite>();
            m->setName(name);
            m->setPosition(x, 500);
            wall->addChild(m);
            return m;
        };
        wall->p1 = mark("p1", 1600);
        wall->p2 = mark("p2", 2400);
        areas->addChild(wall);
    }

protected:
    void initData() override {
        BaseFloor::initData();
        itemsData = rows;
    }
};

class FloorTest : public testbed::ItemFixture {
protected:
    static void SetUpTestSuite() {
        testbed::loadTestDocument("document-floor", "FloorTestFloor");
        if (!rt::ClassRegistry::has("ui.disableShapes.Disable2Bottom")) game::registerGameClasses();
        if (!rt::ClassRegistry::has(PROP)) rt::ClassRegistry::add<PropItem>(PROP);
    }
    void SetUp() override {
        if (!rt::Library::instance().has("FloorTestFloor")) GTEST_SKIP() << "no floor test document";
    }
    ~FloorTest() override { FloorUnderTest::rows.clear(); }

    // A floor at the scene's left end, set up on the stage.
    std::shared_ptr<FloorUnderTest> addFloor(std::vector<vo::SceneItemRow> rows) {
        FloorUnderTest::rows = std::move(rows);
        auto floor = BaseFloor::make<FloorUnderTest>();
        floor->setX(-400);
        scene->addChild(floor);
        return floor;
    }
    static std::vector<std::string> layerNames(const BaseFloor& floor) {
        std::vector<std::string> names;
        for (const auto& c : floor.itemsLayer->children()) names.push_back(c->name());
        return names;
    }
    static bool attached(const BaseFloor& floor, const std::string& name) {
        return floor.itemsLayer->getChildByName(name) != nullptr;
    }
};

TEST_F(FloorTest, RowsBecomeRecordsStackedInThreeBands) {
    auto floor = addFloor({
        {600, 500, "sA", PROP, true, false},
        {700, 400, "sB", PROP, true, false},
        {800, 700, "nC", PROP, false, false},
        {900, 600, "nD", PROP, false, false},
        {1000, 300, "tE", PROP, false, true},
        {1100, 200, "tF", PROP, true, true},  // top wins over static
        {1200, 900, "missing", "floortest.Missing", false, false},
        {1300, 600, "nG", PROP, false, false},
        {1400, 300, "tH", PROP, false, true},
    });
    ASSERT_TRUE(floor->isSetUp());
    ASSERT_EQ(floor->sceneItems.size(), 8u);
    EXPECT_EQ(floor->sceneItems[0]->x, 1000);  // art x + 400
    EXPECT_EQ(floor->sceneItems[0]->view()->x(), 1000);
    EXPECT_EQ(floor->sceneItems[0]->y, 500);
    // Equal foot lines: a later normal item goes above, a later top item below.
    EXPECT_EQ(layerNames(*floor), (std::vector<std::string>{"sB", "sA", "nD", "nG", "nC", "tF", "tH", "tE"}));
    const auto& lines = rt::Trace::lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "[FloorTestFloor] Error placement row with unknown class floortest.Missing"),
              lines.end());
    // From the bottom: sky strips, building strips, items, and the switch
    // above them all, so no scenery hides it.
    ASSERT_EQ(floor->numChildren(), 4);
    EXPECT_EQ(floor->getChildAt(0), floor->dayNightLayer);
    EXPECT_EQ(floor->getChildAt(1), floor->bgLayer);
    EXPECT_EQ(floor->getChildAt(2), floor->itemsLayer);
    EXPECT_EQ(floor->getChildAt(3)->name(), "dayNightSwitcher");
    EXPECT_EQ(floor->scrollRect()->width, ART_WIDTH + 800);
    EXPECT_EQ(floor->maxX, ART_WIDTH + 800);
    // The switch drifts with the scroll position.
    const double sw = 1920, d = sw - (ART_WIDTH + 800) - 800;
    EXPECT_NEAR(floor->getChildAt(3)->x(), 2320 - sw * (-400 / d) - 160, 1e-9);
}

TEST_F(FloorTest, CullsItemsAsTheViewMoves) {
    // Screen at floor x 400..2320; culling keeps 100 more on either side.
    auto floor = addFloor({{100, 800, "near", PROP, false, false}, {5000, 800, "far", PROP, false, false}});
    EXPECT_TRUE(attached(*floor, "near"));
    EXPECT_FALSE(attached(*floor, "far"));

    floor->setX(-5000);
    floor->update();
    EXPECT_FALSE(attached(*floor, "near"));
    EXPECT_TRUE(attached(*floor, "far"));
    EXPECT_EQ(floor->sceneItems.size(), 2u);  // culled views keep their records

    // "far" spans 5350..5450: its right end on the widened left edge still counts.
    floor->setX(-5550);
    floor->update();
    EXPECT_TRUE(attached(*floor, "far"));
    floor->setX(-5551);
    floor->update();
    EXPECT_FALSE(attached(*floor, "far"));
}

TEST_F(FloorTest, StripsArePaintedNearTheScreenAndReleasedAway) {
    auto floor = addFloor({});
    // 0.3 screens per strip, 20 of overlap, over the widened 8800.
    const double s = 576;
    ASSERT_EQ(floor->bgs.size(), 16u);
    ASSERT_EQ(floor->dayNightBlocks.size(), 16u);
    EXPECT_EQ(floor->bgs[1].x, s);
    EXPECT_EQ(floor->bgs[1].width, s + 20);
    EXPECT_EQ(floor->bgs[15].width, 8800 - 15 * s + 20);

    // What the screen shows is painted and attached; the far floor is not.
    auto check = [&](const char* where) {
        const double left = -floor->x(), right = left + 1920;
        for (const auto* list : {&floor->bgs, &floor->dayNightBlocks}) {
            for (const auto& strip : *list) {
                const bool onScreen = strip.x > left - strip.width && strip.x < right + 20;
                const bool far = strip.x > right + 1920 || strip.x + strip.width < left - 1920;
                if (onScreen) {
                    EXPECT_TRUE(strip.isLive() && strip.view->parent()) << where << " " << strip.x;
                }
                if (far) {
                    EXPECT_FALSE(strip.isLive() || strip.view->parent()) << where << " " << strip.x;
                }
            }
        }
        // Never more than the screen and half a screen on either side.
        EXPECT_LE(floor->liveStripCount(), 18) << where;
    };
    check("left end");
    auto data = floor->bgs[0].bitmaps[0]->bitmapData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->width(), 596);
    EXPECT_EQ(data->height(), 1080);
    EXPECT_NE(data->getPixel32(500, 500) >> 24, 0u);  // the building, art x 100
    EXPECT_EQ(data->getPixel32(100, 500) >> 24, 0u);  // the margin is empty

    // Just past the screen's edge strips are painted ahead, one bitmap per
    // update, and not shown until they come into view.
    const auto& next = floor->dayNightBlocks[5];  // x 2880: half a screen past the edge
    for (int i = 0; i < 6 && !(next.bitmaps[0]->bitmapData() && next.bitmaps[1]->bitmapData()); ++i) floor->update();
    EXPECT_TRUE(next.bitmaps[0]->bitmapData() && next.bitmaps[1]->bitmapData());
    EXPECT_EQ(next.view->parent(), nullptr);

    for (double x : {-4000.0, 1920 - ART_WIDTH - 400}) {
        floor->setX(x);
        for (int i = 0; i < 8; ++i) floor->update();
        check(x < -5000 ? "right end" : "middle");
    }
    EXPECT_TRUE(floor->bgs[15].isLive());
    floor->setX(-400);
    floor->update();
    EXPECT_TRUE(floor->bgs[0].isLive());
    EXPECT_FALSE(floor->bgs[15].isLive());
}

TEST_F(FloorTest, StripsShownLieOnTopInTheirOrderAndThoseStillShownAreLeftAloneAsTheFloorSlides) {
    auto floor = addFloor({});
    rt::scrolling::mark(*floor);
    // The strips that overlap the screen, in the list's order.
    auto shownOf = [&](const std::vector<BaseFloor::Strip>& list) {
        auto& screen = controller::ScreenSolution::getInstance();
        const double left = screen.getTopLeft(floor.get()).x, right = screen.getBottomRight(floor.get()).x;
        std::vector<const BaseFloor::Strip*> shown;
        for (const auto& strip : list)
            if (strip.x > left - strip.width && strip.x < right + BaseFloor::STRIP_OVERLAP) shown.push_back(&strip);
        return shown;
    };
    struct Layer {
        const std::vector<BaseFloor::Strip>* list;
        rt::Container* layer;
    };
    const Layer layers[] = {{&floor->bgs, floor->bgLayer.get()}, {&floor->dayNightBlocks, floor->dayNightLayer.get()}};
    for (double step : {-166.7, 166.7, -37.3, 37.3}) {
        for (int i = 0; i < 24; ++i) {
            std::vector<const BaseFloor::Strip*> stay;
            for (const auto& l : layers)
                for (const auto* strip : shownOf(*l.list)) stay.push_back(strip);
            rt::scrolling::take();
            floor->setX(std::clamp(floor->x() + step, 1920 - ART_WIDTH - 400, -400.0));
            floor->update();
            const rt::scrolling::Changes changes = rt::scrolling::take();
            for (const auto& l : layers) {
                const auto shown = shownOf(*l.list);
                const int first = l.layer->numChildren() - int(shown.size());
                for (size_t j = 0; j < shown.size(); ++j)
                    EXPECT_EQ(l.layer->getChildIndex(shown[j]->view.get()), first + int(j))
                        << step << ", update " << i << ", strip " << j;
            }
            // A strip shown before and after changes nowhere on the floor.
            EXPECT_FALSE(changes.everything);
            std::vector<const BaseFloor::Strip*> after;
            for (const auto& l : layers)
                for (const auto* strip : shownOf(*l.list)) after.push_back(strip);
            for (const auto* strip : stay) {
                if (std::find(after.begin(), after.end(), strip) == after.end()) continue;
                for (const auto& box : changes.boxes)
                    EXPECT_FALSE(box.local.x <= strip->x && box.local.right() >= strip->x + strip->width)
                        << step << ", update " << i << ", strip at " << strip->x;
            }
        }
    }
}

// Bitmaps with pixels among the strips of both kinds that overlap left..right.
int paintedIn(const BaseFloor& floor, double left, double right) {
    int n = 0;
    for (const auto* list : {&floor.bgs, &floor.dayNightBlocks})
        for (const auto& strip : *list) {
            if (!(strip.x > left - strip.width && strip.x < right + BaseFloor::STRIP_OVERLAP)) continue;
            for (const auto& bmp : strip.bitmaps) n += bmp && bmp->bitmapData() ? 1 : 0;
        }
    return n;
}

int bitmapsIn(const BaseFloor& floor, double left, double right) {
    int n = 0;
    for (const auto* list : {&floor.bgs, &floor.dayNightBlocks})
        for (const auto& strip : *list)
            if (strip.x > left - strip.width && strip.x < right + BaseFloor::STRIP_OVERLAP) n += int(strip.bitmaps.size());
    return n;
}

TEST_F(FloorTest, PreparedOffTheStageItPaintsTheViewFirstAndBringsItsItemsOnArrival) {
    FloorUnderTest::rows = {{100, 800, "near", PROP, false, false}};
    auto floor = BaseFloor::make<FloorUnderTest>();
    floor->setX(-400);
    // The screen at the left end is floor x 400..2320.
    const double left = 400, right = 2320, ahead = 960;
    const int screen = bitmapsIn(*floor, left, right);
    EXPECT_EQ(screen, 0);  // nothing cut before the first call

    EXPECT_FALSE(floor->prepareView(left, right, 2));
    ASSERT_EQ(floor->bgs.size(), 16u);  // cut as on the stage
    const int onScreen = bitmapsIn(*floor, left, right);
    ASSERT_GT(onScreen, 2);
    EXPECT_EQ(paintedIn(*floor, left, right), 2);
    EXPECT_TRUE(floor->bgs[0].isLive() && floor->bgs[1].isLive());  // the building's, left to right

    // The screen's bitmaps come before those beside it.
    int calls = 1;
    while (paintedIn(*floor, left, right) < onScreen) {
        EXPECT_EQ(paintedIn(*floor, left - ahead, right + ahead), paintedIn(*floor, left, right));
        floor->prepareView(left, right, 2);
        ASSERT_LT(++calls, 100);
    }
    while (!floor->prepareView(left, right, 2)) ASSERT_LT(++calls, 100);
    EXPECT_EQ(paintedIn(*floor, left - ahead, right + ahead), bitmapsIn(*floor, left - ahead, right + ahead));
    EXPECT_FALSE(floor->isSetUp());
    EXPECT_TRUE(floor->sceneItems.empty());

    // On arrival the items come and the strips shown are the ones painted.
    const auto first = floor->bgs[1].bitmaps[0]->bitmapData();
    scene->addChild(floor);
    EXPECT_TRUE(floor->isSetUp());
    EXPECT_TRUE(attached(*floor, "near"));
    EXPECT_EQ(floor->bgs[1].bitmaps[0]->bitmapData(), first);
    EXPECT_EQ(floor->bgs[1].view->parent(), floor->bgLayer.get());
    EXPECT_EQ(floor->bgs[0].bitmaps[0]->bitmapData()->getPixel32(500, 500) >> 24, 0xFFu);  // the building, art x 100
}

TEST_F(FloorTest, PreparedForItsScreenAloneItPaintsNothingBeside) {
    FloorUnderTest::rows = {};
    auto floor = BaseFloor::make<FloorUnderTest>();
    int calls = 0;
    while (!floor->prepareView(400, 2320, 3, false)) ASSERT_LT(++calls, 100);
    EXPECT_EQ(paintedIn(*floor, 400, 2320), bitmapsIn(*floor, 400, 2320));
    EXPECT_EQ(paintedIn(*floor, 400 - 960, 2320 + 960), paintedIn(*floor, 400, 2320));
}

TEST_F(FloorTest, ReleasedItPaintsNothingUntilPreparedOrBackOnTheStage) {
    auto floor = addFloor({{100, 800, "near", PROP, false, false}});
    ASSERT_GT(floor->liveStripCount(), 0);
    floor->releasePixels();
    EXPECT_EQ(floor->liveStripCount(), 0);
    EXPECT_EQ(floor->bgLayer->numChildren(), 0);
    EXPECT_EQ(floor->dayNightLayer->numChildren(), 0);
    floor->update();  // a scroll under the cover
    EXPECT_EQ(floor->liveStripCount(), 0);
    EXPECT_EQ(floor->sceneItems.size(), 1u);  // its state stays

    scene->removeChild(floor.get());
    scene->addChild(floor);
    floor->update();
    EXPECT_EQ(paintedIn(*floor, 400, 2320), bitmapsIn(*floor, 400, 2320));
    EXPECT_TRUE(attached(*floor, "near"));

    floor->releasePixels();
    EXPECT_FALSE(floor->prepareView(400, 2320, 1));
    EXPECT_EQ(floor->liveStripCount(), 1);
}

TEST_F(FloorTest, ReleasedAFewBitmapsACallItLeavesTheLayersAtOnceAndPaintsNothing) {
    auto floor = addFloor({{100, 800, "near", PROP, false, false}});
    auto painted = [&] {
        int n = 0;
        for (const auto* list : {&floor->bgs, &floor->dayNightBlocks})
            for (const auto& strip : *list)
                for (const auto& bmp : strip.bitmaps) n += bmp && bmp->bitmapData() ? 1 : 0;
        return n;
    };
    const int before = painted();
    ASSERT_GT(before, 2);
    EXPECT_FALSE(floor->releasePixels(2));
    EXPECT_EQ(painted(), before - 2);
    EXPECT_EQ(floor->bgLayer->numChildren(), 0);
    EXPECT_EQ(floor->dayNightLayer->numChildren(), 0);
    floor->update();  // a scroll under the cover paints nothing
    EXPECT_EQ(painted(), before - 2);
    int calls = 1;  // of two bitmaps each
    do ++calls;
    while (!floor->releasePixels(2) && calls < 100);
    EXPECT_EQ(calls, (before + 1) / 2);
    EXPECT_EQ(floor->liveStripCount(), 0);
    EXPECT_TRUE(floor->releasePixels(0));  // nothing left to let go of
}

TEST_F(FloorTest, AStripPaintedAheadHasThePixelsOfOnePaintedWhole) {
    FloorUnderTest::rows = {};
    auto floor = BaseFloor::make<FloorUnderTest>();
    // Soft edges, a slanted line and a curve.
    auto bg = std::dynamic_pointer_cast<rt::Shape>(floor->getChildByName("bg"));
    ASSERT_TRUE(bg);
    rt::Graphics& g = bg->graphics();
    g.beginFill(0x3366aa, 0.7);
    g.drawEllipse(2500, 150, 300, 500.5);
    g.endFill();
    g.lineStyle(3.3, 0x802010);
    g.moveTo(2480.25, 100);
    g.lineTo(3030.5, 1000.75);
    g.moveTo(2600.5, 200.2);
    g.curveTo(2900, 431.6, 2650.7, 700.3);
    floor->setX(-400);
    scene->addChild(floor);  // shown at the left end: x 2880 is half a screen ahead
    const BaseFloor::Strip& strip = floor->bgs[5];
    for (int i = 0; i < 12 && !strip.bitmaps[0]->bitmapData(); ++i) floor->update();
    ASSERT_TRUE(strip.bitmaps[0]->bitmapData());
    auto ahead = strip.bitmaps[0]->bitmapData()->clone();

    floor->releasePixels();
    ASSERT_FALSE(strip.bitmaps[0]->bitmapData());
    floor->prepareView(strip.x + 30, strip.x + 31, 1, false);  // that strip alone, painted whole
    auto whole = strip.bitmaps[0]->bitmapData();
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->width(), ahead->width());
    ASSERT_EQ(whole->height(), ahead->height());
    EXPECT_NE(whole->getPixel32(2650 + 400 - 2880, 216) >> 24, 0u);  // the ellipse is painted
    int differ = 0;
    for (int y = 0; y < whole->height(); ++y)
        for (int x = 0; x < whole->width(); ++x) differ += whole->getPixel32(x, y) != ahead->getPixel32(x, y);
    EXPECT_EQ(differ, 0);
}

TEST_F(FloorTest, AtAFlingsSpeedAnUpdatePaintsOneStripBitmapAndStaysAhead) {
    auto floor = addFloor({});
    for (int i = 0; i < 12; ++i) floor->update();  // at rest: half a screen either side painted
    auto slots = [&] {
        std::vector<bool> live;
        for (const auto* list : {&floor->bgs, &floor->dayNightBlocks})
            for (const auto& strip : *list)
                for (const auto& bmp : strip.bitmaps) live.push_back(bmp && bmp->bitmapData());
        return live;
    };
    // Strips of the three layers meet at the same x: a bitmap of each comes due at once.
    for (int i = 0; i < 30; ++i) {
        const std::vector<bool> before = slots();
        floor->setX(floor->x() - 166.7);
        floor->update();
        const std::vector<bool> after = slots();
        int painted = 0;
        for (size_t k = 0; k < after.size(); ++k) painted += after[k] && !before[k] ? 1 : 0;
        // None painted at once for the screen: those ahead were ready.
        EXPECT_LE(painted, 1) << "update " << i;
    }
}

TEST_F(FloorTest, OnTheStageButUnseenItPaintsAFewBitmapsAFrameAfterItsSetUp) {
    auto cover = std::make_shared<rt::Sprite>();
    cover->setVisible(false);
    scene->addChild(cover);
    FloorUnderTest::rows = {};
    auto floor = BaseFloor::make<FloorUnderTest>();
    floor->setX(-400);
    cover->addChild(floor);
    EXPECT_EQ(floor->liveStripCount(), 0);  // setting it up paints nothing
    const int onScreen = bitmapsIn(*floor, 400, 2320);
    frame();  // which may be the frame that set it up
    EXPECT_EQ(floor->liveStripCount(), 0);
    frame();
    EXPECT_EQ(paintedIn(*floor, 400, 2320), BaseFloor::HIDDEN_PAINT_BITMAPS);
    frame();
    EXPECT_EQ(paintedIn(*floor, 400, 2320), 2 * BaseFloor::HIDDEN_PAINT_BITMAPS);
    // Seen now: the rest of the screen at once.
    cover->setVisible(true);
    frame();
    EXPECT_EQ(paintedIn(*floor, 400, 2320), onScreen);
    const int live = floor->liveStripCount();
    frames(3);
    EXPECT_LE(floor->liveStripCount(), live + 1);  // painting ahead is the scroll's, a bitmap an update
}

// Draws an item of the floor alone where it stands; true when every piece
// of it came from the renderer's cache.
bool drawnFromCache(const rt::DisplayObject& item) {
    auto& renderer = rt::Renderer::shared();
    const uint64_t direct = renderer.stats().direct, hits = renderer.stats().cacheHits;
    rt::BitmapData target(1920, 1080);
    renderer.renderBranch(item, item.concatenatedMatrix(), target, false);
    return renderer.stats().direct == direct && renderer.stats().cacheHits > hits;
}

TEST_F(FloorTest, ItemPicturesAheadOfAScrollAreMadeBeforeTheyComeIntoView) {
    // The screen shows floor x 400..2320; the item stands 530 past its right edge.
    auto floor = addFloor({{2500, 800, "ahead", PROP, false, false}});
    auto& renderer = rt::Renderer::shared();
    renderer.clearCache();
    const uint64_t made = renderer.stats().rasterised;
    floor->update();  // not moved: nothing made ahead
    EXPECT_EQ(renderer.stats().rasterised, made);

    floor->setX(floor->x() - 37.3);  // towards it
    floor->update();
    EXPECT_GT(renderer.stats().rasterised, made);
    EXPECT_FALSE(attached(*floor, "ahead"));  // made while still culled

    floor->setX(floor->x() - 700);
    floor->update();
    ASSERT_TRUE(attached(*floor, "ahead"));
    EXPECT_TRUE(drawnFromCache(*floor->itemsLayer->getChildByName("ahead")));
}

TEST_F(FloorTest, UnseenItMakesItsScreensItemPicturesThenPaintsBesideBeforeItIsShown) {
    auto cover = std::make_shared<rt::Sprite>();
    cover->setVisible(false);
    scene->addChild(cover);
    FloorUnderTest::rows = {{100, 800, "near", PROP, false, false}};
    auto floor = BaseFloor::make<FloorUnderTest>();
    floor->setX(-400);
    cover->addChild(floor);
    auto& renderer = rt::Renderer::shared();
    renderer.clearCache();
    const uint64_t made = renderer.stats().rasterised;
    const int onScreen = bitmapsIn(*floor, 400, 2320);
    int n = 0;
    while (paintedIn(*floor, 400, 2320) < onScreen) {
        EXPECT_EQ(renderer.stats().rasterised, made);  // the screen's strips first
        frame();
        ASSERT_LT(++n, 40);
    }
    for (int i = 0; i < 40 && renderer.stats().rasterised == made; ++i) frame();
    const int beside = paintedIn(*floor, 400 - 960, 2320 + 960);
    EXPECT_LT(beside, bitmapsIn(*floor, 400 - 960, 2320 + 960));  // the pictures came before the strips beside
    frames(40);
    EXPECT_EQ(paintedIn(*floor, 400 - 960, 2320 + 960), bitmapsIn(*floor, 400 - 960, 2320 + 960));
    EXPECT_LE(floor->liveStripCount(), 18);
    EXPECT_TRUE(drawnFromCache(*floor->itemsLayer->getChildByName("near")));
}

TEST_F(FloorTest, GroundPlacementClampsPushesAndSetsDown) {
    auto floor = addFloor({});
    struct Case {
        const char* what;
        rt::Point release;  // floor coordinates
        rt::Point now;      // right after the drop
        rt::Point target;   // where it ends up and is recorded
    };
    const std::vector<Case> cases = {
        {"open floor stays", {1000, 800}, {1000, 800}, {1000, 800}},
        {"below the scene: raised at once", {1000, 1100}, {1000, 1080}, {1000, 1080}},
        {"far left: inside the margin limit", {-3000, 800}, {450, 800}, {450, 800}},
        {"far right: inside the art", {99999, 800}, {8350, 800}, {8350, 800}},
        {"in the pond: pushed out below", {1300, 650}, {1300, 650}, {1300, 710}},
        {"above the back edge: set down on it", {2400, 300}, {2400, 300}, {2400, 500}},
    };
    for (const auto& c : cases) {
        auto item = addItem(*floor->itemsLayer, c.release.x, c.release.y);
        floor->handleDrop(vo::TouchedPointItem(item.get()));
        EXPECT_EQ(item->parent(), floor->itemsLayer.get()) << c.what;
        EXPECT_EQ(item->x(), c.now.x) << c.what;
        EXPECT_EQ(item->y(), c.now.y) << c.what;
        auto rec = item->getSceneInfo();
        ASSERT_TRUE(rec) << c.what;
        EXPECT_EQ(floor->sceneItems.back(), rec) << c.what;
        EXPECT_EQ(rec->x, c.target.x) << c.what;
        EXPECT_EQ(rec->y, c.target.y) << c.what;
        frames(30, 40);
        EXPECT_NEAR(item->x(), c.target.x, 1e-6) << c.what;
        EXPECT_NEAR(item->y(), c.target.y, 1e-6) << c.what;
        floor->removeItem(item.get());
        floor->itemsLayer->removeChild(item.get());
    }
}

TEST_F(FloorTest, AnItemRebornOntoTheFloorIsRecordedAgain) {
    auto floor = addFloor({});
    auto item = addItem(*floor->itemsLayer, 1000, 800);
    floor->handleDrop(vo::TouchedPointItem(item.get()));
    frames(30, 40);
    press(kMouse, 600, 760);  // the floor stands at x -400
    release(kMouse, 600, 760);
    ASSERT_TRUE(item->bornInfo.has_value());

    // Taken off the floor's records, as a drag does, then used up elsewhere.
    floor->removeItem(item.get());
    scene->addChild(item);
    item->reborn();
    frames(30, 40);
    EXPECT_EQ(item->parent(), floor->itemsLayer.get());
    auto rec = item->getSceneInfo();
    ASSERT_TRUE(rec);
    EXPECT_NE(std::find(floor->sceneItems.begin(), floor->sceneItems.end(), rec), floor->sceneItems.end());
    EXPECT_EQ(rec->x, 1000);
    EXPECT_EQ(rec->y, 800);
}

TEST_F(FloorTest, DragMovesSendMoveCheckExceptForPersonsAndCarts) {
    auto floor = addFloor({});
    std::vector<rt::DisplayObject*> seen;
    auto owner = std::make_shared<rt::Sprite>();
    vo::Constant::moveListener.addListener(
        "MOVE_CHECK", "floor-test",
        [&](core::MessageData& d) {
            if (auto* m = dynamic_cast<vo::MoveCheckData*>(&d)) seen.push_back(m->view.get());
        },
        owner.get());
    auto toy = addItem(*scene, 500, 500);
    auto person = addItem(*scene, 500, 500, 100.0, 100.0, vo::Constant::TYPE_PERSON);
    auto cart = addItem(*scene, 500, 500, 100.0, 100.0, vo::Constant::TYPE_CART);
    for (auto* v : {static_cast<rt::DisplayObject*>(toy.get()), static_cast<rt::DisplayObject*>(person.get()),
                    static_cast<rt::DisplayObject*>(cart.get()), static_cast<rt::DisplayObject*>(toy.get())})
        floor->handleEnter(vo::TouchedPointItem(v));
    vo::Constant::moveListener.removeListener("MOVE_CHECK", "floor-test", owner.get());
    EXPECT_EQ(seen, (std::vector<rt::DisplayObject*>{toy.get(), toy.get()}));
}

}  // namespace

namespace {

// Pixels of every strip bitmap seen painted, by layer, strip and bitmap.
using StripPixels = std::map<std::tuple<int, size_t, size_t>, std::vector<uint32_t>>;

void notePainted(const BaseFloor& floor, StripPixels& seen) {
    int layer = 0;
    for (const auto* list : {&floor.bgs, &floor.dayNightBlocks}) {
        for (size_t s = 0; s < list->size(); ++s) {
            const auto& bitmaps = (*list)[s].bitmaps;
            for (size_t i = 0; i < bitmaps.size(); ++i) {
                const auto data = bitmaps[i] ? bitmaps[i]->bitmapData() : nullptr;
                if (!data || seen.count({layer, s, i})) continue;
                seen[{layer, s, i}].assign(data->pixels(), data->pixels() + size_t(data->width()) * data->height());
            }
        }
        ++layer;
    }
}

int jobsOf(const BaseFloor& floor) {
    int n = 0;
    for (const auto* list : {&floor.bgs, &floor.dayNightBlocks})
        for (const auto& strip : *list)
            for (const auto& job : strip.jobs) n += job ? 1 : 0;
    return n;
}

// The paint thread runs for the test, as it does for a window.
struct PaintThreadOn {
    PaintThreadOn() { rt::PaintThread::start(); }
    ~PaintThreadOn() { rt::PaintThread::stop(); }
};

void waitForThePaintThread() {
    rt::PaintThread::idleUntil(std::chrono::steady_clock::now() + std::chrono::seconds(60));
}

}  // namespace

TEST_F(FloorTest, OnThePaintThreadAFlingShowsTheStripsItWouldPaintInStep) {
    // Curves and soft edges all along the art.
    auto fling = [&](bool thread, StripPixels& seen) {
        FloorUnderTest::rows = {};
        auto floor = BaseFloor::make<FloorUnderTest>();
        auto bg = std::dynamic_pointer_cast<rt::Shape>(floor->getChildByName("bg"));
        if (!bg) {
            ADD_FAILURE() << "no bg art";
            return;
        }
        rt::Graphics& g = bg->graphics();
        g.beginFill(0x3366aa, 0.7);
        for (double x = 100; x < 5000; x += 333.3) g.drawEllipse(x, 150 + std::fmod(x, 200), 210.5, 500.5);
        g.endFill();
        g.lineStyle(3.3, 0x802010);
        g.moveTo(0, 900);
        for (double x = 0; x < 5000; x += 250) g.curveTo(x + 125, 700.5, x + 250, 900);
        floor->setX(-400);
        scene->addChild(floor);
        int queued = 0;
        for (int i = 0; i < 20; ++i) {
            notePainted(*floor, seen);
            queued = std::max(queued, jobsOf(*floor));
            // Every other update the thread has the time a window gives it;
            // otherwise the screen's strips are waited for or taken back.
            if (thread && i % 2 == 0) waitForThePaintThread();
            floor->setX(floor->x() - 166.7);
            floor->update();
            const double left = -floor->x();
            EXPECT_EQ(paintedIn(*floor, left, left + 1920), bitmapsIn(*floor, left, left + 1920)) << "update " << i;
        }
        notePainted(*floor, seen);
        if (thread) {
            EXPECT_GT(queued, 0);
        }
        scene->removeChild(floor.get());
    };
    StripPixels inStep, onThread;
    fling(false, inStep);
    PaintThreadOn on;
    fling(true, onThread);
    ASSERT_FALSE(inStep.empty());
    int compared = 0;
    for (const auto& [where, pixels] : onThread) {
        auto it = inStep.find(where);
        if (it == inStep.end()) continue;
        ++compared;
        EXPECT_TRUE(pixels == it->second) << "layer " << std::get<0>(where) << " strip " << std::get<1>(where)
                                          << " bitmap " << std::get<2>(where);
    }
    EXPECT_GE(compared, int(inStep.size()) * 3 / 4);
}

TEST_F(FloorTest, ReleasedOrGoneWhileItsStripsArePaintedOnThePaintThreadItKeepsNothing) {
    PaintThreadOn on;
    auto floor = addFloor({});
    floor->setX(floor->x() - 166.7);
    floor->update();
    ASSERT_GT(jobsOf(*floor), 0);
    const int live = floor->liveStripCount();
    floor->releasePixels();  // jobs queued or being painted
    EXPECT_EQ(jobsOf(*floor), 0);
    EXPECT_EQ(floor->liveStripCount(), 0);
    waitForThePaintThread();
    floor->update();  // a scroll under the cover takes in nothing
    EXPECT_EQ(floor->liveStripCount(), 0);

    scene->removeChild(floor.get());
    scene->addChild(floor);  // back: the screen at once, the rest on the thread
    floor->setX(floor->x() - 166.7);
    floor->update();
    const double left = -floor->x();
    EXPECT_EQ(paintedIn(*floor, left, left + 1920), bitmapsIn(*floor, left, left + 1920));
    EXPECT_GT(jobsOf(*floor), 0);
    waitForThePaintThread();
    floor->update();
    EXPECT_EQ(jobsOf(*floor), 0);
    EXPECT_GE(floor->liveStripCount(), live);

    // Gone with jobs queued: they go first, with the copies of the art.
    floor->setX(floor->x() - 1500);
    floor->update();
    ASSERT_GT(jobsOf(*floor), 0);
    scene->removeChild(floor.get());
    std::weak_ptr<FloorUnderTest> gone = floor;
    floor.reset();
    EXPECT_TRUE(gone.expired());
}

TEST_F(FloorTest, PreparedOnThePaintThreadItPaintsNothingHereAndIsWholeOnceItsJobsAreDone) {
    auto prepare = [&](bool thread, StripPixels& seen) {
        FloorUnderTest::rows = {};
        auto floor = BaseFloor::make<FloorUnderTest>();
        floor->setX(-400);
        EXPECT_FALSE(floor->prepareView(400, 2320, 1));
        if (thread) {
            EXPECT_EQ(floor->liveStripCount(), 0);  // all of it queued
            EXPECT_EQ(jobsOf(*floor), bitmapsIn(*floor, 400 - 960, 2320 + 960));
        } else {
            EXPECT_EQ(floor->liveStripCount(), 1);
        }
        bool whole = false;
        for (int i = 0; i < 100 && !whole; ++i) {
            if (thread) waitForThePaintThread();
            whole = floor->prepareView(400, 2320, 1);
        }
        EXPECT_TRUE(whole);
        EXPECT_EQ(jobsOf(*floor), 0);
        EXPECT_EQ(paintedIn(*floor, 400 - 960, 2320 + 960), bitmapsIn(*floor, 400 - 960, 2320 + 960));
        notePainted(*floor, seen);
    };
    StripPixels inStep, onThread;
    prepare(false, inStep);
    PaintThreadOn on;
    prepare(true, onThread);
    EXPECT_TRUE(onThread == inStep);
}

TEST_F(FloorTest, UnseenOnThePaintThreadItQueuesItsScreenAndWhatIsBesideAfterItsSetUp) {
    PaintThreadOn on;
    auto cover = std::make_shared<rt::Sprite>();
    cover->setVisible(false);
    scene->addChild(cover);
    FloorUnderTest::rows = {{100, 800, "near", PROP, false, false}};
    auto floor = BaseFloor::make<FloorUnderTest>();
    floor->setX(-400);
    cover->addChild(floor);
    EXPECT_EQ(jobsOf(*floor), 0);  // setting it up queues nothing
    const double left = 400 - 960, right = 2320 + 960;
    int queued = 0;
    for (int i = 0; i < 20 && paintedIn(*floor, left, right) < bitmapsIn(*floor, left, right); ++i) {
        frame();
        queued = std::max(queued, jobsOf(*floor));
        waitForThePaintThread();
    }
    EXPECT_GT(queued, BaseFloor::HIDDEN_PAINT_BITMAPS);  // more at once than it paints in step
    EXPECT_EQ(paintedIn(*floor, left, right), bitmapsIn(*floor, left, right));
    EXPECT_EQ(jobsOf(*floor), 0);
    cover->setVisible(true);
    frame();
    EXPECT_EQ(paintedIn(*floor, 400, 2320), bitmapsIn(*floor, 400, 2320));
    EXPECT_TRUE(attached(*floor, "near"));
}
