// The cartoon section on its real package: the checked records, the
// controller's record and hint, opening and closing over the container, the
// list's pages and taps, the drag scroller, the player screen's layouts,
// auto-advance and its strip.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "../support/game/GameContent.h"
#include "../support/game/ItemFixture.h"
#include "controller/GDTController.h"
#include "controller/MoviesController.h"
#include "controller/sound/SoundCtrller.h"
#include "rt/assets/Packages.h"
#include "rt/display/TextField.h"
#include "rt/render/Renderer.h"
#include "rt/store/Store.h"
#include "rt/video/FakeVideo.h"
#include "rt/video/StageVideo.h"
#include "ui/movies/MovieList.h"
#include "ui/movies/MoviePlay.h"
#include "ui/movies/MovieSection.h"
#include "ui/movies/NewVideoHint.h"
#include "ui/movies/SlideCtrller.h"
#include "ui/movies/ThumbEvent.h"
#include "ui/movies/ThumbsList.h"
#include "vo/MovieEntry.h"
#include "vo/MovieSetting.h"

using controller::MoviesController;
using nlohmann::json;
using ui::movies::MovieList;
using ui::movies::MoviePlay;
using ui::movies::NewVideoHint;
using ui::movies::SlideCtrller;

namespace {

// Builds one valid record whose texts follow from n, so tests can predict them. entry(2) has the
// English time "02:22" and the Chinese time "02:12". The minutes and the last digit use n % 10, so
// entry(13) repeats the times of entry(3) while its addresses stay distinct.
json entry(int n) {
    std::string url = "https://cdn.example.com/c" + std::to_string(n);
    return {
        {"zh", {{"movie", url + "zh.mp4"}, {"time", "0" + std::to_string(n % 10) + ":1" + std::to_string(n % 10)}}},
        {"en", {{"movie", url + "en.mp4"}, {"time", "0" + std::to_string(n % 10) + ":2" + std::to_string(n % 10)}}}};
}

// Numbers run from 1, so the record at index i is cartoon i + 1. A count of 0 gives an empty
// array, not null.
json entries(int count) {
    json list = json::array();
    for (int n = 1; n <= count; ++n) list.push_back(entry(n));
    return list;
}

// The defaults make a valid record. With a limit of 6 per page, the usual 13 cartoons fall into
// pages of 6, 6 and 1, which the list tests count on.
json setting(const char* status = "on", const char* newVideo = "v7", int limit = 6) {
    return {{"status", status}, {"newVideo", newVideo}, {"limit", limit}};
}

// Each test gets fake device, store and video services and a small stage tree: app holds container
// and above, and container holds game and hidden. The section opens inside container, so game and
// hidden are its siblings there, while above is a sibling of the container itself. Much of the
// state lives in singletons, so whatever a test can change there has to be put back in the
// destructor.
class MovieSectionTest : public testbed::ItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("MainApplication", "MoviesArt_PlayerView"); }

    // The fakes are created by their member initialisers before this body runs, so they can be
    // installed here. The old package root is saved before it is replaced, and the destructor
    // restores it.
    MovieSectionTest() {
        savedRoot_ = rt::Packages::root();
        rt::Packages::setRoot(ASSETS_DIR);
        device->languageText = "en-US";
        rt::Device::install(device);
        rt::Store::install(store);
        rt::VideoService::install(service);
        rt::StageVideos::instance().reset();
        app = std::make_shared<rt::Sprite>();
        container = std::make_shared<rt::Sprite>();
        game = std::make_shared<rt::Sprite>();
        hidden = std::make_shared<rt::Sprite>();
        above = std::make_shared<rt::Sprite>();
        // One sibling starts out invisible, so that closing the section can be seen to restore the
        // earlier state instead of simply making everything visible.
        hidden->setVisible(false);
        container->addChild(game);
        container->addChild(hidden);
        app->addChild(container);
        app->addChild(above);
        stage.addChild(app);
        MoviesController::getInstance().setScreens(std::make_shared<ui::movies::MovieSection>());
    }
    // The screens and the controller go first, while the store, device and video service they were
    // given are still installed. The services are uninstalled after that.
    ~MovieSectionTest() override {
        MoviePlay::resetInstance();
        MovieList::resetInstance();
        NewVideoHint::resetInstance();
        MoviesController::resetInstance();
        // A test may end with the section still open, which leaves the sound muted and the idle
        // hold on. Both live in singletons that outlast the fixture and would leak into the next
        // test.
        controller::sound::SoundCtrller::getInstance().videoMute(false);
        controller::GDTController::getInstance().holdIdle(false);
        stage.removeChildren();
        rt::Tweens::killAll();
        rt::StageVideos::instance().reset();
        rt::VideoService::install(nullptr);
        rt::Store::install(nullptr);
        rt::Device::install(nullptr);
        // Undoes the Fail mode that the failed-package test sets, even if that test stops early.
        rt::Packages::setMode(rt::Packages::Mode::Normal);
        rt::Packages::setRoot(savedRoot_);
    }

    // Asks for the instance on each call. A test may reset the controller halfway to play a second
    // run, and a reference kept from before would then dangle.
    MoviesController& movies() { return MoviesController::getInstance(); }

    // Loads the section and lets the package arrive.
    void loadSection(const json& list = entries(13), const json& set = setting()) {
        movies().load("moviesUI", container.get(), list, set);
        frames(2);
    }
    std::string storedVideo() {
        json r = store->read(MoviesController::RECORD);
        return r.is_object() && r.contains("video") ? r["video"].get<std::string>() : "<none>";
    }
    // The stage and the screen solution each hold a size, so both have to be told. The layout
    // itself may follow only on a later frame, so callers run one or call layout directly.
    void resize(int w, int h) {
        stage.setSize(w, h);
        controller::ScreenSolution::getInstance().update(w, h);
    }
    // Without a second argument this is the object's own origin. Tiles are tapped with a local
    // offset such as {40, 40} to land inside them, not on the corner.
    rt::Point stageOf(const rt::DisplayObject& o, rt::Point local = {0, 0}) { return o.localToGlobal(local); }
    // Press and release share one point, so no drag distance builds up. The frame after each lets
    // frame-driven code see the finger down and then up.
    void tap(rt::Point p) {
        press(kMouse, p.x, p.y);
        frame(20);
        release(kMouse, p.x, p.y);
        frame(20);
    }
    // Buttons are numbered from 1 but pages from 0, so button b stands for listPages()[b - 1].
    std::shared_ptr<rt::Container> groupButton(int b) {
        auto group = MovieList::getInstance().content()->getChild<rt::Container>("groupList");
        return group->getChild<rt::Container>("b" + std::to_string(b));
    }

    std::shared_ptr<rt::FakeDevice> device = std::make_shared<rt::FakeDevice>();
    std::shared_ptr<rt::MemoryStore> store = std::make_shared<rt::MemoryStore>();
    std::shared_ptr<rt::FakeVideoService> service = std::make_shared<rt::FakeVideoService>();
    std::shared_ptr<rt::Sprite> app, container, game, hidden, above;

private:
    std::string savedRoot_;
};

// ---- records

TEST(MovieRecords, BadEntriesAreLeftOutAndBadSettingsRefused) {
    // Each of these records starts valid and is spoiled in one place, so a refusal can be put down
    // to that one rule.
    json noZh = entry(1);
    noZh.erase("zh");
    json noEn = entry(1);
    noEn.erase("en");
    json ftp = entry(1);
    ftp["en"]["movie"] = "ftp://cdn.example.com/c.mp4";
    json file = entry(1);
    file["zh"]["movie"] = "file:///etc/passwd";
    json longTime = entry(1);
    longTime["en"]["time"] = std::string(200, '9');
    json badUtf8 = entry(1);
    // 0xC3 opens a two-byte UTF-8 sequence and nothing follows it, so the text is cut off in the
    // middle of a character. The length is given so that exactly these two bytes are taken.
    badUtf8["en"]["time"] = std::string("0\xC3", 2);
    json control = entry(1);
    control["en"]["time"] = "01\n:00";
    json numberTime = entry(1);
    numberTime["zh"]["time"] = 65;
    for (const json& bad : {noZh, noEn, ftp, file, longTime, badUtf8, control, numberTime, json(5), json("x")}) {
        // Declared inside the loop so it starts empty on each pass. A reason found afterwards must
        // come from this record, not from the one before.
        std::string why;
        EXPECT_FALSE(vo::MovieEntry::fromJson(bad, why)) << bad.dump();
        EXPECT_FALSE(why.empty());
    }
    // The bad record sits in the middle: the list closes up around it, and entry 3 moves from
    // index 2 to index 1.
    json list = json::array({entry(1), noZh, entry(3)});
    auto kept = vo::MovieEntry::listFromJson(list);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].en.movie, "https://cdn.example.com/c3en.mp4");
    EXPECT_EQ(kept[0].version("zh").time, "01:11");
    json chinese = entry(1);
    // The time is display text, not a parsed duration. Well-formed non-ASCII text passes, unlike
    // the broken bytes above.
    chinese["zh"]["time"] = "三分钟";
    std::string why;
    EXPECT_TRUE(vo::MovieEntry::fromJson(chinese, why)) << why;
    // One entry over the maximum empties the whole list; it is not cut down to the first
    // MAX_ENTRIES.
    EXPECT_TRUE(vo::MovieEntry::listFromJson(entries(vo::MovieEntry::MAX_ENTRIES + 1)).empty());
    EXPECT_TRUE(vo::MovieEntry::listFromJson(json::object()).empty());

    struct Case {
        json value;
        bool ok;
        bool hasNew;
    };
    // The limit must be present and a positive whole number: 0, -3, "6" and 2.5 are all refused.
    // newVideo is optional, and one of the wrong type, such as 7, counts as absent without
    // spoiling the record. A status of "off" still parses.
    const Case cases[] = {
        {setting(), true, true},
        {{{"status", "off"}, {"newVideo", "v7"}, {"limit", 1}}, true, true},
        {{{"status", "on"}, {"limit", 6}}, true, false},
        {{{"status", "on"}, {"newVideo", 7}, {"limit", 6}}, true, false},
        {{{"status", "on"}, {"newVideo", "v7"}, {"limit", 0}}, false, false},
        {{{"status", "on"}, {"newVideo", "v7"}, {"limit", -3}}, false, false},
        {{{"status", "on"}, {"newVideo", "v7"}, {"limit", "6"}}, false, false},
        {{{"status", "on"}, {"newVideo", "v7"}, {"limit", 2.5}}, false, false},
        {{{"status", "on"}, {"newVideo", "v7"}}, false, false},
        {json::array(), false, false},
    };
    for (const Case& c : cases) {
        std::string problem;
        auto s = vo::MovieSetting::fromJson(c.value, problem);
        EXPECT_EQ(bool(s), c.ok) << c.value.dump();
        // A refused record has no value to look into, so the hasNew column means nothing in rows
        // where ok is false.
        if (s) {
            EXPECT_EQ(s->hasNewVideo, c.hasNew) << c.value.dump();
        }
    }
}

// ---- the controller

TEST_F(MovieSectionTest, BadInputLeavesTheSectionOffAndLosesNoRecord) {
    // The record exists before the loads, so a refused load that wrote its own record would show
    // up as a lost "v3".
    store->write(MoviesController::RECORD, {{"video", "v3"}});
    for (const auto& [list, set] :
         {std::pair{entries(3), setting("on", "v7", 0)}, std::pair{json::array(), setting()},
          std::pair{entries(vo::MovieEntry::MAX_ENTRIES + 1), setting()}, std::pair{json("x"), setting()}}) {
        movies().load("moviesUI", container.get(), list, set);
        frames(2);
        EXPECT_FALSE(movies().isReady());
        EXPECT_FALSE(movies().isSwitchedOn());
    }
    EXPECT_EQ(storedVideo(), "v3");
    // With nothing loaded, show must not mute the sound or hide the game, since there would be no
    // screen from which to come back.
    movies().show();
    EXPECT_FALSE(controller::sound::SoundCtrller::getInstance().isVideoMute());
    EXPECT_TRUE(game->visible());
}

TEST_F(MovieSectionTest, ADamagedRecordIsRewrittenKeepingItsOtherKeys) {
    // The video has the wrong type, while the second key is unrelated. The damaged value must
    // count as not seen without costing the rest of the record.
    store->write(MoviesController::RECORD, {{"video", 12}, {"other", "kept"}});
    loadSection();
    json r = store->read(MoviesController::RECORD);
    EXPECT_EQ(r["other"], "kept");
    // Here the hint is asked for after the package is in, the reverse of the start screen's order.
    // It shows at once and stores the video's name.
    movies().showNewVideoMessage();
    EXPECT_EQ(storedVideo(), "v7");
}

TEST_F(MovieSectionTest, TheHintShowsOncePerDevice) {
    movies().showNewVideoMessage();  // the start screen, before the package is in
    movies().load("moviesUI", container.get(), entries(13), setting());
    EXPECT_EQ(storedVideo(), "");  // the first load creates the record
    // The request is remembered but cannot be met yet: the hint appears during the frames below,
    // when the package arrives.
    EXPECT_FALSE(NewVideoHint::getInstance().isShowing());
    frames(2);
    ASSERT_TRUE(movies().isReady());
    EXPECT_TRUE(NewVideoHint::getInstance().isShowing());
    EXPECT_EQ(storedVideo(), "v7");
    EXPECT_TRUE(traced("load res,moviesUI"));
    EXPECT_TRUE(traced("res loaded"));
    // The show tween: from 0 back to the laid-out scale.
    auto* view = NewVideoHint::getInstance().view();
    EXPECT_LT(view->scaleX(), 1);
    // Twenty frames are enough for the tween to end, so the scale is exact and the buttons are in
    // their final places before one is tapped.
    frames(20);
    EXPECT_DOUBLE_EQ(view->scaleX(), 1);
    // Half of the 1920 px stage width: the hint is centred.
    EXPECT_EQ(view->x(), 960);
    EXPECT_EQ(view->getChild<rt::MovieClip>("txt")->currentFrame(), 1);
    // The dimming takes the tap; the close button closes.
    auto close = view->getChildByName("btnClose");
    tap(stageOf(*close));
    EXPECT_FALSE(NewVideoHint::getInstance().isShowing());

    // A second run on the same device: nothing new.
    NewVideoHint::resetInstance();
    MovieList::resetInstance();
    MoviePlay::resetInstance();
    MoviesController::resetInstance();
    MoviesController::getInstance().setScreens(std::make_shared<ui::movies::MovieSection>());
    movies().showNewVideoMessage();
    loadSection();
    EXPECT_FALSE(NewVideoHint::getInstance().isShowing());
}

TEST_F(MovieSectionTest, PlayPressedBeforeThePackageArrivesShowsNoHint) {
    movies().showNewVideoMessage();
    movies().load("moviesUI", container.get(), entries(13), setting("off"));
    // Cancels the waiting request before any frame has run. The record keeps its empty video, so
    // this cartoon still counts as unseen; it is marked only by showing the hint or opening the
    // section.
    movies().stopShowNewVideo();
    frames(2);
    EXPECT_FALSE(NewVideoHint::getInstance().isShowing());
    EXPECT_EQ(storedVideo(), "");
}

TEST_F(MovieSectionTest, TheHintsButtonOpensTheSectionEvenWhenItsButtonIsOff) {
    // Set before the load, so the hint picks its text for Chinese: frame 2, where the English test
    // gets frame 1.
    device->languageText = "zh-CN";
    auto button = std::make_shared<rt::Sprite>();
    movies().bindVideoBtn(button);
    movies().showNewVideoMessage();
    // A status of "off" hides the bound button but neither stops the hint nor blocks opening from
    // it.
    loadSection(entries(13), setting("off"));
    EXPECT_FALSE(button->visible());
    ASSERT_TRUE(NewVideoHint::getInstance().isShowing());
    auto* view = NewVideoHint::getInstance().view();
    EXPECT_EQ(view->getChild<rt::MovieClip>("txt")->currentFrame(), 2);
    frames(20);
    tap(stageOf(*view->getChildByName("btnVideo")));
    EXPECT_FALSE(NewVideoHint::getInstance().isShowing());
    EXPECT_TRUE(movies().isOpen());
    EXPECT_TRUE(MovieList::getInstance().isShowing());
}

TEST_F(MovieSectionTest, ShowAndHideOverTheContainer) {
    auto button = std::make_shared<rt::Sprite>();
    movies().bindVideoBtn(button);
    // Binding hides the button at once. It appears only after a load whose status is on, so it
    // cannot be pressed while show would do nothing.
    EXPECT_FALSE(button->visible());
    movies().show();  // not ready: nothing
    EXPECT_FALSE(controller::sound::SoundCtrller::getInstance().isVideoMute());
    EXPECT_EQ(device->orientationValue, rt::Orientation::Default);
    loadSection();
    EXPECT_TRUE(button->visible());

    movies().show();
    auto& sound = controller::sound::SoundCtrller::getInstance();
    EXPECT_TRUE(sound.isVideoMute());
    EXPECT_TRUE(controller::GDTController::getInstance().idleHeld());
    // The default orientation is turned to landscape on opening and put back on closing.
    EXPECT_EQ(device->orientationValue, rt::Orientation::RotatedRight);
    EXPECT_FALSE(game->visible());
    EXPECT_FALSE(above->visible());
    EXPECT_TRUE(MovieList::getInstance().isShowing());
    EXPECT_EQ(storedVideo(), "v7");  // opening counts as seeing it
    movies().show();                 // a second show keeps the first record
    // Game, hidden and one child from the section: the second show adds no other. Had it recorded
    // visibility again, it would have noted the game as hidden, and closing would leave it so.
    EXPECT_EQ(container->numChildren(), 3);

    // Into a cartoon and back: the section stays muted.
    movies().playVideo(1);
    EXPECT_FALSE(MovieList::getInstance().isShowing());
    EXPECT_TRUE(MoviePlay::getInstance().isShowing());
    // Going back from the player returns to the list and does not close the section, so the mute
    // must hold across the change of screens.
    MoviePlay::getInstance().back();
    EXPECT_TRUE(sound.isVideoMute());
    EXPECT_TRUE(MovieList::getInstance().isShowing());

    // The list's back button closes the section.
    auto back = MovieList::getInstance().content()->getChildByName("btnBack");
    tap(stageOf(*back));
    EXPECT_FALSE(movies().isOpen());
    EXPECT_FALSE(MovieList::getInstance().isShowing());
    EXPECT_FALSE(sound.isVideoMute());
    EXPECT_FALSE(controller::GDTController::getInstance().idleHeld());
    EXPECT_EQ(device->orientationValue, rt::Orientation::Default);
    EXPECT_TRUE(game->visible());
    // This one was invisible before the section opened, so closing must not reveal it.
    EXPECT_FALSE(hidden->visible());
    EXPECT_TRUE(above->visible());
}

TEST_F(MovieSectionTest, ALandscapeDeviceIsNotTurned) {
    // The device is already in landscape, though turned the other way from what opening would
    // choose. Neither show nor hide may touch it.
    device->orientationValue = rt::Orientation::RotatedLeft;
    loadSection();
    movies().show();
    EXPECT_EQ(device->orientationValue, rt::Orientation::RotatedLeft);
    movies().hide();
    EXPECT_EQ(device->orientationValue, rt::Orientation::RotatedLeft);
}

TEST_F(MovieSectionTest, ASecondLoadAndAFailedPackageChangeNothing) {
    rt::Packages::setMode(rt::Packages::Mode::Fail);
    movies().load("moviesUI", container.get(), entries(3), setting());
    frames(2);
    EXPECT_FALSE(movies().isReady());
    rt::Packages::setMode(rt::Packages::Mode::Normal);
    // The first call counts as the load even though its package failed, so this one is ignored
    // whole. The count below stays at 3, not 13.
    movies().load("moviesUI", container.get(), entries(13), setting());
    frames(2);
    EXPECT_FALSE(movies().isReady());
    EXPECT_EQ(movies().getMoviesCount(), 3);
    EXPECT_TRUE(traced("already loaded; ignored"));
}

// ---- the list screen

TEST_F(MovieSectionTest, ThirteenCartoonsMakeThreePages) {
    loadSection();
    movies().show();
    auto& list = MovieList::getInstance();
    ASSERT_EQ(list.listPages().size(), 3u);
    // 13 cartoons at 6 a page give ranges of 6, 6 and 1. A page with a single cartoon still writes
    // both ends, hence "13-13".
    const char* labels[] = {"1-6", "7-12", "13-13"};
    for (int b = 1; b <= 3; ++b) {
        auto txt = groupButton(b)->getChild<rt::TextField>("txt");
        EXPECT_EQ(txt->text(), labels[b - 1]);
        EXPECT_EQ(txt->color(), b == 1 ? MovieList::CURRENT_COLOR : MovieList::OTHER_COLOR);
        EXPECT_EQ(groupButton(b)->getChild<rt::MovieClip>("bg")->currentFrame(), b == 1 ? 1 : 2);
        EXPECT_TRUE(groupButton(b)->visible());
    }
    // The art has more buttons than there are pages, and the spare one is hidden.
    EXPECT_FALSE(groupButton(4)->visible());
    EXPECT_EQ(list.listPages()[0]->numChildren(), 6);
    // The last page holds item13 and the to-be-continued tile, which follows the last cartoon.
    EXPECT_EQ(list.listPages()[2]->numChildren(), 2);
    EXPECT_TRUE(list.listPages()[2]->getChildByName("toBeContinued"));
    auto tile = list.listPages()[0]->getChild<rt::Container>("item2");
    // The English time of entry(2), as the device language is en-US.
    EXPECT_EQ(tile->getChild<rt::TextField>("timeTxt")->text(), "02:22");

    tap(stageOf(*groupButton(2)));
    EXPECT_EQ(list.curPage(), 1);
    EXPECT_FALSE(list.listPages()[0]->visible());
    EXPECT_TRUE(list.listPages()[1]->visible());
    EXPECT_EQ(groupButton(2)->getChild<rt::TextField>("txt")->color(), MovieList::CURRENT_COLOR);
    EXPECT_EQ(groupButton(1)->getChild<rt::TextField>("txt")->color(), MovieList::OTHER_COLOR);
    tap(stageOf(*groupButton(2)));  // the current page: nothing
    EXPECT_EQ(list.curPage(), 1);
    EXPECT_TRUE(list.listPages()[1]->visible());

    // A tap on the to-be-continued tile does nothing; on a tile it plays.
    tap(stageOf(*groupButton(3)));
    auto more = list.listPages()[2]->getChildByName("toBeContinued");
    tap(stageOf(*more, {40, 40}));
    EXPECT_TRUE(list.isShowing());
    // Item names count through all pages, so the only cartoon on page 3 is item13. Tapping it
    // plays index 12.
    auto last = list.listPages()[2]->getChildByName("item13");
    tap(stageOf(*last, {40, 40}));
    EXPECT_FALSE(list.isShowing());
    EXPECT_EQ(MoviePlay::getInstance().curIndex(), 12);
}

TEST_F(MovieSectionTest, ADragIsNoTap) {
    loadSection();
    movies().show();
    auto& list = MovieList::getInstance();
    auto tile = list.listPages()[0]->getChildByName("item1");
    rt::Point p = stageOf(*tile, {40, 40});
    press(kMouse, p.x, p.y);
    frame(16);
    // Moves 60 px up between press and release. The finger began on a tile, so without a distance
    // check the release would play it; instead the list has scrolled.
    move(kMouse, p.x, p.y - 60);
    frame(16);
    release(kMouse, p.x, p.y - 60);
    EXPECT_TRUE(list.isShowing());
    EXPECT_LT(list.content()->y(), 0);
}

// ---- the scroller

TEST_F(MovieSectionTest, AFlingGlidesAndSlowsPerTick) {
    auto box = std::make_shared<rt::Sprite>();
    scene->addChild(box);
    // Starts well inside the range of -2000 to 0, so neither bound affects the drag or the glide.
    box->setY(-500);
    SlideCtrller slide(box.get(), "y", 0, -2000, 0, scene.get());
    // The filled rectangle gives the scene content for the press to land on, wherever the box may
    // be.
    scene->graphics().beginFill(0);
    scene->graphics().drawRect(0, 0, 1920, 1080);
    press(kMouse, 500, 600);
    frame(16);
    move(kMouse, 500, 568);
    frame(16);
    // 32 px in a 16 ms frame is 2 px per ms. The speed is positive for a move up, while y falls
    // from -500 to -532.
    EXPECT_DOUBLE_EQ(slide.scrollSpeed(), 2);
    EXPECT_DOUBLE_EQ(box->y(), -532);
    release(kMouse, 500, 568);
    ASSERT_TRUE(slide.isGliding());
    // Ticks are fed by hand, so their number and length are exact and no frame adds a step of its
    // own.
    core::TickInfo tick;
    tick.dt = 16;
    int moves = 0;
    double start = box->y();
    // The cap turns a glide that never ends into a failed check instead of a hang.
    while (slide.isGliding() && moves < 100) {
        slide.onGlideTick(tick);
        ++moves;
    }
    EXPECT_EQ(moves, 15);
    // The distance fits a first step of 2 px/ms × 16 ms = 32 px, with each later step 0.7 of the
    // one before: 32 × (1 − 0.7^15) / 0.3 = 106.160. The slowing goes by ticks, so a change to the
    // factor or to the stopping speed alters both numbers.
    EXPECT_NEAR(box->y() - start, -106.160, 0.001);
}

TEST_F(MovieSectionTest, ADragPastTheTopSpringsBackAndAZeroFrameTimeIsSkipped) {
    auto box = std::make_shared<rt::Sprite>();
    scene->addChild(box);
    scene->graphics().beginFill(0);
    scene->graphics().drawRect(0, 0, 1920, 1080);
    SlideCtrller slide(box.get(), "y", 0, -1000, 0, scene.get());
    press(kMouse, 500, 300);
    // A frame of zero length would make the speed a division by zero. Such a frame must be passed
    // over, or the position could become infinite or not a number.
    loop.runFrame();  // no time has passed
    EXPECT_EQ(box->y(), 0);
    move(kMouse, 500, 400);
    frame(16);
    EXPECT_DOUBLE_EQ(box->y(), 50);  // at the bound: half the finger's way
    release(kMouse, 500, 400);
    // Past the bound a release starts the spring back, not a glide. After 150 ms the box is still
    // on its way, and after 400 ms it rests exactly on the bound.
    EXPECT_FALSE(slide.isGliding());
    frames(3, 50);
    EXPECT_GT(box->y(), 0);
    frames(5, 50);
    EXPECT_DOUBLE_EQ(box->y(), 0);
    EXPECT_TRUE(std::isfinite(box->y()));
}

// ---- the player screen

TEST_F(MovieSectionTest, PhoneLayoutAt1920x1080) {
    loadSection();
    auto& play = MoviePlay::getInstance();
    EXPECT_FALSE(play.isPad());
    auto* v = play.player()->view.get();
    EXPECT_DOUBLE_EQ(v->x(), 52);
    EXPECT_DOUBLE_EQ(v->y(), 201);
    // 1920 - 460, the same rule the other phone layouts are checked against.
    EXPECT_DOUBLE_EQ(play.strip()->view()->x(), 1460);
    // The background shows everywhere but the video rectangle (96, 251, 1280, 720).
    rt::Rect hole{96, 251, 1280, 720};
    // Samples one pixel inside two opposite corners, then one pixel outside the left and the
    // bottom edge, so a hole shifted or sized wrongly by a few pixels is caught.
    EXPECT_FALSE(play.bgMask()->hitOwnContent({hole.x + 1, hole.y + 1}));
    EXPECT_FALSE(play.bgMask()->hitOwnContent({hole.x + hole.width - 1, hole.y + hole.height - 1}));
    EXPECT_TRUE(play.bgMask()->hitOwnContent({hole.x - 1, hole.y + 10}));
    EXPECT_TRUE(play.bgMask()->hitOwnContent({hole.x + 10, hole.y + hole.height + 1}));
}

TEST_F(MovieSectionTest, PadAndBorderLayouts) {
    loadSection();
    struct Case {
        int w, h;
        bool pad;
    };
    // 2048 x 1536 is 4:3 and counts as a pad, while 1.4 and 1.6 are already phones. The 1400 x
    // 1000 case guards the border closely from the phone side.
    for (const Case& c : {Case{2048, 1536, true}, Case{1400, 1000, false}, Case{1920, 1200, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        resize(c.w, c.h);
        // No frame runs here, so the layout is asked for directly. The next test covers the path
        // where a frame picks up the new size.
        MoviePlay::getInstance().layout(c.w, c.h);
        auto& play = MoviePlay::getInstance();
        EXPECT_EQ(play.isPad(), c.pad);
        double s = c.w / 1920.0;
        if (c.pad) {
            // The pad's player is scaled to the height left above the strip. At 2048 x 1536, s is
            // about 1.067, so p = (1536 - 373.3) / 820, about 1.418, and the centred player starts
            // near x = 52.7. The strip sits at y = 1536 - 320 = 1216.
            double p = (c.h - 350 * s) / 820;
            EXPECT_NEAR(play.player()->view->x(), (c.w - 1370 * p) / 2, 1e-9);
            EXPECT_NEAR(play.strip()->view()->y(), c.h - 300 * s, 1e-9);
            EXPECT_TRUE(play.strip()->isPad());
        } else {
            EXPECT_NEAR(play.strip()->view()->x(), c.w - 460 * s, 1e-9);
        }
    }
}

TEST_F(MovieSectionTest, AResizedWindowLaysTheSectionOutAgain) {
    loadSection();
    EXPECT_FALSE(MoviePlay::getInstance().isPad());
    resize(2048, 1536);
    frame();
    auto& play = MoviePlay::getInstance();
    EXPECT_TRUE(play.isPad());
    EXPECT_NEAR(MovieList::getInstance().content()->scaleX(), 2048 / 1920.0, 1e-9);
    // On a pad the back button goes and comes with the control bar; on a phone it stays.
    auto back = play.view()->getChildByName("btnBack");
    // The control bar's events are sent by hand, so the test does not depend on when the bar would
    // hide by itself.
    play.player()->dispatchEvent(rt::Event(ui::movies::VPlayer::CONTRL_BAR_HIDE));
    EXPECT_FALSE(back->visible());
    play.player()->dispatchEvent(rt::Event(ui::movies::VPlayer::CONTRL_BAR_SHOW));
    EXPECT_TRUE(back->visible());
    resize(1920, 1080);
    frame();
    play.player()->dispatchEvent(rt::Event(ui::movies::VPlayer::CONTRL_BAR_HIDE));
    EXPECT_TRUE(back->visible());
}

TEST_F(MovieSectionTest, ACartoonEndsAndTheNextOneStarts) {
    loadSection();
    movies().show();
    frames(2);
    movies().playVideo(1);
    frames(2);
    auto stream = service->last();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->calls().back(), "play https://cdn.example.com/c1en.mp4");
    // The stream is led through a normal life: size and length known, buffer filled, then the end.
    // The end is what starts the next cartoon.
    stream->sendMetaData(5, 1280, 720);
    stream->fillBuffer();
    frames(1);
    stream->reachEnd();
    frames(2);
    auto& play = MoviePlay::getInstance();
    EXPECT_EQ(play.curIndex(), 1);
    // The newest stream is asked for again, because the next cartoon may have opened one of its
    // own.
    EXPECT_EQ(service->last()->calls().back(), "play https://cdn.example.com/c2en.mp4");
    auto& items = play.strip()->itemList();
    // Frame 2 marks the playing item and frame 1 the others, so moving on must change both items.
    EXPECT_EQ(items[1]->getChild<rt::MovieClip>("bg")->currentFrame(), 2);
    EXPECT_EQ(items[0]->getChild<rt::MovieClip>("bg")->currentFrame(), 1);

    // The strip: a tap on the playing item does nothing, exactly 50 px is a tap.
    auto* strip = play.strip();
    int heard = 0;
    strip->listen(ui::movies::ThumbEvent::THUMB_CLICKED, [&](rt::Event&) { ++heard; });
    // A point 20 px inside item i, in the strip's coordinates. The container's position is added
    // at the time of the call, since the strip may have scrolled after the last change of cartoon.
    auto pointIn = [&](int i) {
        auto& item = items[i];
        return rt::Point{item->x() + 20 + strip->itemContainer()->x(), item->y() + 20 + strip->itemContainer()->y()};
    };
    strip->handleSlideTouch(pointIn(1), pointIn(1));
    EXPECT_EQ(heard, 0);
    rt::Point a = pointIn(2);
    // 30 across and 40 down is exactly 50 px, still a tap. The later move of 30 and 40.5 is about
    // 50.4 px, so it counts as a drag and the cartoon stays.
    strip->handleSlideTouch(a, {a.x + 30, a.y + 40});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(play.curIndex(), 2);
    rt::Point b = pointIn(4);
    strip->handleSlideTouch(b, {b.x + 30, b.y + 40.5});
    EXPECT_EQ(play.curIndex(), 2);

    // After the last cartoon nothing more plays.
    movies().playVideo(13);
    auto lastStream = service->last();
    // Counted once the last cartoon is playing. Starting another would show either as a new stream
    // or as a further call on this one, so both numbers are held.
    size_t streams = service->streams().size(), calls = lastStream->calls().size();
    lastStream->sendMetaData(5, 1280, 720);
    lastStream->fillBuffer();
    frames(1);
    lastStream->reachEnd();
    frames(2);
    EXPECT_EQ(play.curIndex(), 12);
    EXPECT_EQ(service->streams().size(), streams);
    EXPECT_EQ(lastStream->calls().size(), calls);
    EXPECT_EQ(items[12]->getChild<rt::MovieClip>("bg")->currentFrame(), 2);
}

TEST_F(MovieSectionTest, FullScreenHidesTheStripAndBackground) {
    loadSection();
    movies().show();
    movies().playVideo(1);
    auto& play = MoviePlay::getInstance();
    // Called on the player itself; the play screen has to follow the change and bring the strip
    // and background back afterwards.
    play.player()->setFullScreen(true);
    EXPECT_FALSE(play.strip()->view()->visible());
    EXPECT_FALSE(play.view()->getChildByName("bg")->visible());
    play.player()->setFullScreen(false);
    EXPECT_TRUE(play.strip()->view()->visible());
    EXPECT_TRUE(play.view()->getChildByName("bg")->visible());
}

TEST_F(MovieSectionTest, Shots) {
    // The pictures go into a folder beside the assets, for looking at. The test checks only that
    // each is written and compares none of them.
    const auto dir = std::filesystem::path(ASSETS_DIR).parent_path() / "movies_shots";
    std::filesystem::create_directories(dir);
    auto shot = [&](const char* name) {
        // Runs a frame first, so that changes made just before the call are laid out and in the
        // picture.
        frame();
        EXPECT_TRUE(rt::Renderer::writeStagePng(stage, (dir / (std::string(name) + ".png")).string()));
    };
    auto back = std::make_shared<rt::Shape>();  // the game beneath
    back->graphics().beginFill(0x88aa66);
    back->graphics().drawRect(0, 0, 1920, 1080);
    game->addChild(back);
    movies().showNewVideoMessage();
    loadSection();
    frames(20);
    shot("movies_hint");
    NewVideoHint::getInstance().hide();
    movies().show();
    shot("movies_list_page1");
    tap(stageOf(*groupButton(3)));
    shot("movies_list_page3");
    movies().playVideo(2);
    auto stream = service->last();
    stream->sendMetaData(5, 1280, 720);
    stream->fillBuffer();
    // Gives the fake stream a plain coloured picture, so the video area can be told from the
    // background in the shots.
    stream->showPicture(0xff3366cc);
    frames(2);
    shot("movies_player_phone");
    MoviePlay::getInstance().player()->setFullScreen(true);
    shot("movies_player_full");
    MoviePlay::getInstance().player()->setFullScreen(false);
    resize(2048, 1536);
    frames(2);
    shot("movies_player_pad");
}

TEST(ThumbEventTest, CopyAndText) {
    ui::movies::ThumbEvent e(ui::movies::ThumbEvent::THUMB_CLICKED, 4);
    // clone returns the base type. The cast proves that the copy is still a ThumbEvent, so
    // listeners given a copy can read its thumbId.
    auto copy = e.clone();
    auto* t = dynamic_cast<ui::movies::ThumbEvent*>(copy.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->thumbId, 4);
    EXPECT_FALSE(t->bubbles());
    // The text holds the common event fields and leaves thumbId out. The phase is 0 because the
    // event has not been dispatched.
    EXPECT_EQ(e.toString(), "[ThumbEvent type=\"thumb clicked\" bubbles=false cancelable=false eventPhase=0]");
}

}  // namespace
