/*
 * Builds one overlay of round buttons and a column of promotion tiles, and switches which of them
 * show as the game changes mode. The constructor makes and wires the buttons; the tiles follow
 * once the overlay is on stage and the external resources are ready, whichever comes last. tiles_
 * and tileClicks_ run in step by index from initCrosspromos until clearTiles. The page buttons go
 * through openPage, which keeps one web view per slot, and layout refits the column and open pages
 * after a resize.
 */
#include "ui/CrossPromo.h"

#include <cmath>

#include "LogApp.h"
#include "MouseTouch.h"
#include "controller/AutoResize.h"
#include "controller/ExternalResManager.h"
#include "controller/GDTController.h"
#include "controller/RateController.h"
#include "controller/ScreenSolution.h"
#include "controller/WebView.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "rt/core/Trace.h"
#include "rt/device/UrlOpener.h"
#include "rt/display/Graphics.h"
#include "rt/input/PointerEvent.h"
#include "rt/net/Http.h"
#include "ui/Lumbrel.h"
#include "ui/RewardsCollection.h"

namespace ui {

namespace {

using controller::AutoResize;

// A round corner button: a coloured disc with a white rim; its sign is drawn on top.
std::shared_ptr<rt::Sprite> roundButton(const char* name, uint32_t colour, double x, double y) {
    auto btn = std::make_shared<rt::Sprite>();
    btn->setName(name);
    auto& g = btn->graphics();
    // The faint shadow disc comes first, 7 units lower, so the coloured disc covers most of it.
    // The line style is set after it, which keeps the white rim off the shadow.
    g.beginFill(0x000000, 0.18);
    g.drawCircle(0, 7, CrossPromo::BUTTON_RADIUS);
    g.endFill();
    g.lineStyle(8, 0xffffff);
    g.beginFill(colour);
    g.drawCircle(0, 0, CrossPromo::BUTTON_RADIUS);
    g.endFill();
    btn->setPosition(x, y);
    btn->setMouseChildren(false);
    return btn;
}

// Needs at least one point. The path is closed by a line back to the first point; fill and line
// style are the caller's, and so is endFill.
void polygon(rt::Graphics& g, const std::vector<std::pair<double, double>>& pts) {
    g.moveTo(pts[0].first, pts[0].second);
    for (size_t i = 1; i < pts.size(); ++i) g.lineTo(pts[i].first, pts[i].second);
    g.lineTo(pts[0].first, pts[0].second);
}

void drawBackSign(rt::Graphics& g) {
    g.lineStyle(0, 0xffffff, 0);
    g.beginFill(0xffffff);
    polygon(g, {{-34, 0}, {0, -32}, {0, -14}, {30, -14}, {30, 14}, {0, 14}, {0, 32}});
    g.endFill();
}

void drawMapSign(rt::Graphics& g) {
    // A folded map of three panels with a red pin.
    g.lineStyle(4, 0x2c6e2f);
    g.beginFill(0xfff3c4);
    polygon(g, {{-36, -24}, {-12, -32}, {12, -24}, {36, -32}, {36, 24}, {12, 32}, {-12, 24}, {-36, 32}});
    g.endFill();
    // The two folds join the outline's upper and lower corners at x = -12 and x = 12.
    g.moveTo(-12, -32);
    g.lineTo(-12, 24);
    g.moveTo(12, -24);
    g.lineTo(12, 32);
    g.lineStyle(3, 0xffffff);
    g.beginFill(0xe8412c);
    g.drawCircle(0, -6, 9);
    g.endFill();
}

void drawStarSign(rt::Graphics& g) {
    g.lineStyle(4, 0xe08a00);
    g.beginFill(0xffe066);
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting straight up, alternate between radius 38 and 16.
        // Corner 0 lands at (0, -35) and corner 1 near (9.4, -9.9), both after the shift of 3 down
        // that balances the star on its disc.
        double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 16 : 38;
        pts.emplace_back(r * std::cos(a), r * std::sin(a) + 3);
    }
    polygon(g, pts);
    g.endFill();
}

void drawAppsSign(rt::Graphics& g) {
    g.lineStyle(0, 0xffffff, 0);
    uint32_t colours[] = {0xffe066, 0xff8a80, 0x9be7ff, 0xb9f6ca};
    for (int i = 0; i < 4; ++i) {
        g.beginFill(colours[i]);
        // Odd i picks the right column, i of 2 or more the lower row: i = 1 starts at (4, -30), i
        // = 2 at (-30, 4). Squares of 26 leave a gap of 8 between them.
        g.drawRoundRect(i % 2 ? 4 : -30, i / 2 ? 4 : -30, 26, 26, 10);
        g.endFill();
    }
}

void drawShieldSign(rt::Graphics& g) {
    g.lineStyle(4, 0xffffff);
    g.beginFill(0x4cc35a);
    g.moveTo(0, -34);
    g.lineTo(28, -22);
    g.curveTo(28, 18, 0, 34);
    g.curveTo(-28, 18, -28, -22);
    g.lineTo(0, -34);
    g.endFill();
    // The tick is stroked after endFill, so it stays an open line.
    g.lineStyle(6, 0xffffff);
    g.moveTo(-12, 0);
    g.lineTo(-2, 11);
    g.lineTo(14, -10);
}

void drawHouseSign(rt::Graphics& g) {
    g.lineStyle(0, 0xffffff, 0);
    g.beginFill(0xffffff);
    polygon(g, {{-34, -2}, {0, -34}, {34, -2}, {24, -2}, {24, 30}, {-24, 30}, {-24, -2}});
    g.endFill();
    g.beginFill(0xff9a1f);
    // The door runs from y = 8 to 30, so its foot meets the lower edge of the walls.
    g.drawRoundRect(-9, 8, 18, 22, 6);
    g.endFill();
}

// Names the edges of the 1920 by 1080 design that a button is tied to: btnRate_ at x = 1810 lies
// 110 units from the right edge. With stretched set, the right flag has no effect.
std::shared_ptr<AutoResize> pin(const rt::DisplayObjectPtr& btn, bool right, bool bottom, bool stretched = false) {
    auto p = std::make_shared<AutoResize>(btn);
    if (stretched)
        p->setXPolicy(AutoResize::TYPE_AUTO);
    else
        p->setXPolicy(AutoResize::TYPE_RELATIVE, right ? 1920 : 0);
    p->setYPolicy(AutoResize::TYPE_RELATIVE, bottom ? 1080 : 0);
    return p;
}

// Pages may lead to the store or to the web, never to plain http or a local scheme.
void openOutside(const std::string& url) {
    // Plain http is traced and dropped here; any other result goes on to the opener with the full
    // url. The trace is cut to 200 characters so a long url cannot flood the log.
    std::string scheme = rt::UrlOpener::allowedScheme(url);
    if (scheme == "http") {
        rt::trace("[ui.CrossPromo] url refused (plain http): " + url.substr(0, 200));
        return;
    }
    rt::UrlOpener::instance().open(url);
}

}  // namespace

std::shared_ptr<CrossPromo> CrossPromo::getInstance() {
    // Lives for the run; never destroyed, so exit order cannot matter.
    static auto* instance = new std::shared_ptr<CrossPromo>(new CrossPromo());
    return *instance;
}

CrossPromo::CrossPromo() {
    setClassName("ui.CrossPromo");
    setName("crossPromo");
    setVisible(false);

    btnRate_ = roundButton("btnRate", 0xff5a5f, 1810, 980);
    drawStarSign(btnRate_->graphics());
    btnMore_ = roundButton("btnMore", 0x7e57c2, 1660, 980);
    drawAppsSign(btnMore_->graphics());
    btnPolicy_ = roundButton("btnPolicy", 0x3fa9f5, 1510, 980);
    drawShieldSign(btnPolicy_->graphics());
    btnMap_ = roundButton("btnMap", 0x35a7e8, BUTTON_X, BUTTON_Y);
    drawMapSign(btnMap_->graphics());
    btnBack_ = roundButton("btnBack", 0xff9a1f, BUTTON_X, BUTTON_Y);
    drawBackSign(btnBack_->graphics());
    btnHome_ = roundButton("btnHome", 0x4cc35a, 960, BUTTON_Y);
    drawHouseSign(btnHome_->graphics());
    btnCollection_ = std::make_shared<rt::MovieClip>("CrossPromo_Collection");
    btnCollection_->setName("btnCollection");
    btnCollection_->setPosition(260, BUTTON_Y);
    btnCollection_->setMouseChildren(false);
    btnCollection_->gotoAndStop(1);

    // The casts give sprites and the movie clip one common type for the list. List order is
    // drawing order: the back button comes last and so lies over the map button, which has the
    // same position.
    for (rt::DisplayObjectPtr btn :
         {std::static_pointer_cast<rt::DisplayObject>(btnRate_), std::static_pointer_cast<rt::DisplayObject>(btnMore_),
          std::static_pointer_cast<rt::DisplayObject>(btnPolicy_),
          std::static_pointer_cast<rt::DisplayObject>(btnCollection_),
          std::static_pointer_cast<rt::DisplayObject>(btnHome_), std::static_pointer_cast<rt::DisplayObject>(btnMap_),
          std::static_pointer_cast<rt::DisplayObject>(btnBack_)})
        addChild(btn);
    // The three lower buttons are tied to the right and bottom edges, collection, map and back to
    // the left and top. The home button, at the middle of the design width, uses the automatic x
    // policy instead.
    pins_ = {pin(btnRate_, true, true),         pin(btnMore_, true, true),         pin(btnPolicy_, true, true),
             pin(btnCollection_, false, false), pin(btnHome_, false, false, true), pin(btnMap_, false, false),
             pin(btnBack_, false, false)};
    // The rate button is left out and keeps its visible flag, but it does not show until setAsGame
    // makes the overlay itself visible.
    for (auto* btn : std::initializer_list<rt::DisplayObject*>{btnCollection_.get(), btnMap_.get(), btnBack_.get(),
                                                               btnPolicy_.get(), btnMore_.get(), btnHome_.get()})
        btn->setVisible(false);

    MouseTouch::addEventListener(btnRate_.get(), rt::PointerEvent::CLICK, this, &CrossPromo::onRateClick);
    MouseTouch::addEventListener(btnMap_.get(), rt::PointerEvent::CLICK, this, &CrossPromo::onMapClick);
    MouseTouch::addEventListener(btnBack_.get(), rt::PointerEvent::CLICK, this, &CrossPromo::onBackClick);
    MouseTouch::addEventListener(btnMore_.get(), rt::PointerEvent::CLICK, this, &CrossPromo::onMoreClick);
    MouseTouch::addEventListener(btnPolicy_.get(), rt::PointerEvent::CLICK, this, &CrossPromo::onPolicyClick);
    MouseTouch::addEventListener(btnCollection_.get(), rt::PointerEvent::CLICK, this, &CrossPromo::onCollectionClick);
    MouseTouch::addEventListener(btnHome_.get(), rt::PointerEvent::CLICK, this, &CrossPromo::onHomeClick);

    // Added after the buttons, so the tiles are drawn above them.
    cpItemsLayer_ = std::make_shared<rt::Sprite>();
    cpItemsLayer_->setName("cpItemsLayer");
    addChild(cpItemsLayer_);

    // Covers resources that become ready after the overlay went on stage. If they are ready
    // earlier, the handler builds nothing and onAdded does it. It looks up the singleton when it
    // runs, so it must not run before the constructor has returned.
    controller::ExternalResManager::setReadyHandler([] {
        auto promo = getInstance();
        if (promo->isOnStage()) promo->initCrosspromos();
    });
    listen(rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) { onAdded(e); });
}

CrossPromo::~CrossPromo() = default;

void CrossPromo::onAdded(rt::Event&) {
    // The overlay may be added to a stage again; without this flag the resize listener would be
    // registered twice and another window of tiles used up.
    if (started_) return;
    started_ = true;
    controller::ScreenSolution::getInstance().addListener(&CrossPromo::onResize, this);
    if (controller::ExternalResManager::getInstance().isResReady()) initCrosspromos();
    layout();
}

bool CrossPromo::mapVisible() const {
    return btnMap_->visible();
}
bool CrossPromo::backVisible() const {
    return btnBack_->visible();
}
bool CrossPromo::rateVisible() const {
    return btnRate_->visible();
}
bool CrossPromo::moreVisible() const {
    return btnMore_->visible();
}
bool CrossPromo::columnVisible() const {
    return cpItemsLayer_->visible();
}
bool CrossPromo::homeVisible() const {
    return btnHome_->visible();
}

void CrossPromo::setAsGame(bool flag) {
    // Coming back to the start screen moves the column on to the next window. With no tiles yet
    // there is nothing to replace, and the first build is left to onAdded or the ready handler.
    if (!flag && !tiles_.empty()) initCrosspromos();
    isGame_ = flag;
    btnRate_->setVisible(!flag);
    btnMore_->setVisible(!flag);
    btnMap_->setVisible(flag);
    btnBack_->setVisible(false);
    btnHome_->setVisible(false);
    cpItemsLayer_->setVisible(!flag);
    setVisible(true);
}

void CrossPromo::hideMapAndBack() {
    btnMap_->setVisible(false);
    btnBack_->setVisible(false);
}

void CrossPromo::showBack(bool flag) {
    btnMap_->setVisible(flag);
    btnBack_->setVisible(!flag);
}

// Unlike showBack, this leaves the map button as it is, so a caller that wants just one of the two
// in the corner has to hide the other.
void CrossPromo::hideBack(bool flag) {
    btnBack_->setVisible(!flag);
}

void CrossPromo::clearTiles() {
    // Listeners and tweens are released while the views can still be reached by index; after the
    // vectors are cleared, the ids and views needed for that are gone.
    for (size_t i = 0; i < tiles_.size(); ++i) {
        MouseTouch::unlisten(tiles_[i].view.get(), tileClicks_[i]);
        rt::Tween::killTweensOf(tiles_[i].view.get());
    }
    tiles_.clear();
    tileClicks_.clear();
    cpItemsLayer_->removeChildren();
}

void CrossPromo::initCrosspromos() {
    // The old column goes first, so an empty configuration leaves the column empty rather than
    // showing the previous tiles.
    clearTiles();
    auto& screen = controller::ScreenSolution::getInstance();
    int n = screen.isPad ? 5 : 4;
    auto window = controller::ExternalResManager::getInstance().getCrossPromoConfig(n);
    if (window.empty()) return;
    double s = screen.scale;
    // Spreads the tiles with equal gaps above, between and below. With curH 1080, scale 1 and n =
    // 4 the gap is (1080 - 800) / 5 = 56, the first centre is at 156, the second at 412, and the
    // last tile ends at 1024, again 56 from the bottom. A window with fewer tiles keeps the
    // spacing for n.
    double gap = (screen.curH - n * TILE * s) / (n + 1);
    for (int k = 0; k < n && k < int(window.size()); ++k) {
        auto& thumb = window[k];
        auto tile = rt::instantiateSymbol(k % 2 == 0 ? "TPL_CP1" : "TPL_CP2");
        // When the symbol is missing an empty sprite takes its place, so positions, names and
        // indexes still match the window. It has no child "c", so the thumbnail is not attached.
        if (!tile) tile = std::make_shared<rt::Sprite>();
        auto* holder = dynamic_cast<rt::Container*>(tile.get());
        if (holder) {
            if (auto c = std::dynamic_pointer_cast<rt::Container>(holder->getChildByName("c")); c && thumb.view) {
                thumb.view->setPosition(0, 0);
                c->addChild(thumb.view);
            }
            holder->setMouseChildren(false);
        }
        tile->setScale(s);
        tile->setPosition(COLUMN_X * screen.scaleX, (k + 1) * gap + k * TILE * s + TILE / 2 * s);
        tile->setName("c" + std::to_string(k + 1));
        cpItemsLayer_->addChild(tile);
        // The handler keeps the index and not a reference, because later push_backs may move the
        // vector's elements. The index stays right until clearTiles removes the listener.
        size_t index = tiles_.size();
        tiles_.push_back({tile, s, thumb.link});
        tileClicks_.push_back(MouseTouch::listen(
            tile.get(), rt::PointerEvent::CLICK, [this, index](rt::Event&) { onTileClick(index); }, this));
    }
}

void CrossPromo::onTileClick(size_t index) {
    if (index >= tiles_.size()) return;
    // A copy, so the view and the link remain usable here even if the column is rebuilt meanwhile.
    auto tile = tiles_[index];
    LogApp::getInstance().logEvent("左侧小图" + std::to_string(index + 1));
    // A second press during the pulse would otherwise start from an enlarged tile. Stopping the
    // tween and restoring the built scale makes each pulse the same: a tile of scale 0.5 grows to
    // 0.55 in 0.3 seconds and shrinks back in another 0.3.
    rt::Tween::killTweensOf(tile.view.get());
    tile.view->setScale(tile.initScale);
    double s = tile.initScale;
    rt::Tween::to(tile.view, 0.3, {{"scaleX", 1.1 * s}, {"scaleY", 1.1 * s}},
                  {.onComplete = [view = std::weak_ptr<rt::DisplayObject>(tile.view), s] {
                      if (auto v = view.lock()) rt::Tween::to(v, 0.3, {{"scaleX", s}, {"scaleY", s}});
                  }});
    log(this, "open " + tile.link);
    rt::UrlOpener::instance().open(tile.link);
}

// The area below the top band: with curH 1080 and yPlaceHolder 80 a page starts at y = 80 and is
// 1000 high.
rt::Rect CrossPromo::webViewport() const {
    auto& screen = controller::ScreenSolution::getInstance();
    return {0, screen.yPlaceHolder, screen.curW, screen.curH - screen.yPlaceHolder};
}

void CrossPromo::layout() {
    cpItemsLayer_->setY(controller::ScreenSolution::getInstance().yPlaceHolder);
    // A web view that is open is shown again with the new area; one that is closed or was never
    // made is left alone, so a resize cannot open a page.
    for (auto* view : {parentWeb_.get(), appsWeb_.get()})
        if (view && view->shown()) view->show(webViewport());
}

void CrossPromo::openPage(std::shared_ptr<controller::WebView>& view, const std::string& path) {
    // The page is created and loaded at the first opening; later calls just show the kept view and
    // ignore path. If create returns null the slot stays empty, so the next press tries again.
    if (!view) {
        view = controller::WebView::create();
        if (!view) {
            log(this, "no in-app web view here: " + path);
            return;
        }
        // The handler is stored in the view itself. A shared pointer captured there would make the
        // view own itself and never be freed; the raw pointer is valid as long as the view that
        // holds the handler.
        controller::WebView* raw = view.get();
        // A page never navigates inside the view: it closes itself with
        // about:blank, anything else goes to the platform's URL opener.
        view->onNavigate = [raw](const std::string& url) {
            if (url.find("about:blank") != std::string::npos)
                raw->close();
            else
                openOutside(url);
        };
        // A link the view cannot load for its protocol is treated like a navigation and sent
        // outside; other errors are ignored here.
        view->onError = [](const std::string& error, const std::string& url) {
            if (error.find(controller::WebView::UNSUPPORTED_PROTOCOL) != std::string::npos) openOutside(url);
        };
        // One leading slash is dropped before joining, so "/app-privacy1.html" is appended as
        // "app-privacy1.html". The path must not be empty, because front() reads its first
        // character.
        view->load(rt::Http::endpoint("").str() + (path.front() == '/' ? path.substr(1) : path));
    }
    view->show(webViewport());
}

void CrossPromo::onRateClick(rt::Event&) {
    LogApp::getInstance().logEvent("去评价");
    controller::RateController::getInstance().goRate();
}

void CrossPromo::onMapClick(rt::Event&) {
    // The interstitial is requested before the map is shown; the map does not wait for any result
    // from it.
    controller::GDTController::getInstance().showInterstitial();
    Lumbrel::getInstance()->show();
}

void CrossPromo::onBackClick(rt::Event&) {
    dispatchEvent(rt::Event(BACK));
}

void CrossPromo::onMoreClick(rt::Event&) {
    LogApp::getInstance().logEvent("more app");
    // The app id ends the page's fragment, after "#id=". It is read on each press but takes effect
    // just when the view is first made.
    openPage(appsWeb_, std::string(MORE_APPS_PAGE) + controller::ExternalResManager::getInstance().curAppId());
}

void CrossPromo::onPolicyClick(rt::Event&) {
    openPage(parentWeb_, PRIVACY_PAGE);
}

void CrossPromo::onCollectionClick(rt::Event&) {
    // Puts the clip back on frame 1 before the collection opens.
    btnCollection_->gotoAndStop(1);
    RewardsCollection::getInstance()->show(0);
}

void CrossPromo::onHomeClick(rt::Event&) {
    // Sent bubbling, so containers above the overlay can hear it, unlike BACK, which needs a
    // listener on the overlay itself.
    dispatchEvent(rt::Event(BACK2MAIN, true));
}

}  // namespace ui
