/*
 * Shows an endless, draggable map and turns a tap on a place into a store link, a voice or a
 * GO_GAME event. init loads the art and onLoaded keeps it in root_, which show and close test
 * before doing anything to the map. A press picks the copy to drag. Pointer moves then only record
 * a position, and onTick turns it into movement and, after the release, into a slowing glide. A
 * release close to the press point counts as a tap and goes through findClickTarget to
 * openEdition.
 */
#include "ui/Lumbrel.h"

#include <cmath>

#include "LogApp.h"
#include "MouseTouch.h"
#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "rt/device/UrlOpener.h"
#include "rt/display/Stage.h"
#include "rt/ext/Extension.h"
#include "rt/input/PointerEvent.h"
#include "rt/time/Random.h"
#include "rt/timeline/MovieClip.h"
#include "vo/GameData.h"

namespace ui {

namespace {

std::string iosPage(const char* slug, const char* id) {
    return std::string("https://apps.apple.com/us/app/") + slug + "/id" + id;
}

}  // namespace

// The table has PLACES + 1 rows so that an edition id is its own index. Rows that set does not
// touch keep both links unset, and openEdition answers those with the coming-soon voice.
const std::vector<Lumbrel::Edition>& Lumbrel::configs() {
    static const std::vector<Edition> rows = [] {
        std::vector<Edition> r(PLACES + 1);
        auto set = [&](int id, const char* name, const char* label, const char* androidId, const std::string& ios) {
            r[id] = {ios, std::string("market://details?id=") + androidId, name, label};
        };
        set(ID_DWENNA, "Dwenna", "dwenna", "com.vornaska.apps.tambrook", iosPage("lumbrel-dwenna", "1456200101"));
        set(ID_MARVU, "Marvu", "marvu", "com.vornaska.apps.lumbrelmarvu", iosPage("lumbrel-marvu", "1456200102"));
        set(ID_PINDRA, "Pindra", "pindra", "com.vornaska.apps.lumbrelpindra", iosPage("lumbrel-pindra", "1456200103"));
        set(ID_GOLLIN, "Gollin", "gollin", "com.vornaska.apps.gollin", iosPage("lumbrel-gollin", "1456200104"));
        set(ID_NERROW, "Nerrow", "nerrow", "com.vornaska.apps.korrat", iosPage("lumbrel-nerrow", "1456200105"));
        set(ID_ULVAR, "Ulvar", "ulvar", "com.vornaska.apps.lumbrelulvar", iosPage("lumbrel-ulvar", "1456200106"));
        set(ID_JORVEL, "Jorvel", "jorvel", "com.vornaska.apps.lumbreljorvel", iosPage("lumbrel-jorvel", "1456200107"));
        set(ID_VIMSY, "Vimsy", "vimsy", "com.vornaska.apps.lumbrelvimsy", "");
        // Only the name is filled in, for the log event in openEdition; without links the place
        // stays a coming-soon one.
        r[9].name = "Trusk";
        return r;
    }();
    return rows;
}

std::shared_ptr<Lumbrel> Lumbrel::getInstance() {
    // Lives for the run; never destroyed, so exit order cannot matter.
    static auto* instance = new std::shared_ptr<Lumbrel>(new Lumbrel());
    return *instance;
}

Lumbrel::Lumbrel() {
    setClassName("ui.Lumbrel");
    setName("lumbrel");
    setVisible(false);
}

Lumbrel::~Lumbrel() = default;

// A later call changes only the channel word: once load_ is set, the edition id and the package
// stay as the first call left them.
void Lumbrel::init(int editionId, const std::string& channel) {
    curPlatForm_ = channel;
    if (load_) return;
    mapIdx_ = editionId;
    load_ = rt::Packages::load(PACKAGE);
    load_->listen(
        rt::Event::COMPLETE, [this](rt::Event&) { onLoaded(); }, this);
}

void Lumbrel::onLoaded() {
    auto root = std::dynamic_pointer_cast<rt::Container>(rt::instantiateSymbol(ROOT_SYMBOL));
    auto a = root ? root->getChild<rt::Container>("mapView") : nullptr;
    auto b = root ? root->getChild<rt::Container>("mapView1") : nullptr;
    auto hook = root ? root->getChildByName("hookLayer") : nullptr;
    auto back = root ? root->getChildByName("btnBack") : nullptr;
    // All parts are checked before any member is set, so a partial package leaves root_ null, and
    // show and close can use the members without testing them again.
    if (!a || !b || !hook || !back) {
        log(this, "the map package has no usable map; the map stays closed");
        return;
    }
    root_ = root;
    root_->setName("map");
    mapA_ = a;
    mapB_ = b;
    hookLayer_ = hook;
    btnBack_ = back;
    addChild(root_);
    int lang = vo::GameData::lang;
    bool android = vo::GameData::isAndroid();
    // Both copies get the same treatment, since either can be the one on screen. Buildings turn
    // fully transparent but still count as tap areas, because findClickTarget tests bounds and not
    // alpha. Badges show only on Android and not on the own edition, and a hidden badge takes no
    // taps.
    for (auto* copy : {mapA_.get(), mapB_.get()}) {
        for (int i = 1; i <= PLACES; ++i) {
            std::string n = std::to_string(i);
            if (auto building = copy->getChildByName("b" + n)) building->setAlpha(0);
            if (auto sign = copy->getChild<rt::MovieClip>("s" + n)) sign->gotoAndStop(lang);
            if (auto badge = copy->getChildByName("d" + n)) {
                if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(badge)) clip->gotoAndStop(lang);
                badge->setVisible(android && i != mapIdx_);
            }
        }
    }
    if (auto* container = dynamic_cast<rt::Container*>(btnBack_.get())) container->setMouseChildren(false);
    MouseTouch::listen(
        btnBack_.get(), rt::PointerEvent::CLICK, [this](rt::Event&) { close(); }, this);
    eachContentClip([](rt::DisplayObject& clip) { static_cast<rt::MovieClip&>(clip).stop(); });
}

// Passes on only children that are movie clips, which is what makes the callers' static_cast to
// MovieClip valid. A copy without a content container is skipped.
void Lumbrel::eachContentClip(const std::function<void(rt::DisplayObject&)>& fn) const {
    for (auto* copy : {mapA_.get(), mapB_.get()}) {
        auto content = copy ? copy->getChild<rt::Container>("content") : nullptr;
        if (!content) continue;
        for (int i = 0; i < content->numChildren(); ++i)
            if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(content->getChildAt(i))) fn(*clip);
    }
}

void Lumbrel::show() {
    LogApp::getInstance().logEvent("地图按钮");
    if (!root_) return;
    auto& screen = controller::ScreenSolution::getInstance();
    btnBack_->setVisible(false);
    // The horizontal layout is done once, so a later opening finds the map where the last scroll
    // left it.
    if (!opened_) {
        opened_ = true;
        eachContentClip([](rt::DisplayObject& clip) { static_cast<rt::MovieClip&>(clip).stop(); });
        rt::Rect vp = screen.getViewport(this);
        hookLayer_->setPosition(vp.x, vp.y);
        hookLayer_->setWidth(vp.width);
        hookLayer_->setHeight(vp.height);
        // The art is drawn 1080 units high. A viewport 540 high gives s = 0.5, so a copy is 4065
        // wide, mapA_ starts 50 left of the screen edge and mapB_ starts 4065 further right.
        double s = vp.height / 1080;
        for (auto* obj : {static_cast<rt::DisplayObject*>(mapA_.get()), static_cast<rt::DisplayObject*>(mapB_.get()),
                          btnBack_.get()})
            obj->setScale(s);
        btnBack_->setPosition(vp.x + 98 * s, vp.y + 98 * s);
        mapA_->setPosition(vp.x - 100 * s, vp.y);
        w_ = MAP_WIDTH * s;
        mapB_->setPosition(mapA_->x() + w_, vp.y);
        maxX_ = mapA_->x();
        left_ = vp.x;
        right_ = vp.x + vp.width;
        // The leftmost x at which mapA_ alone would still cover the screen. moveBy wraps the
        // copies and does not clamp to this range.
        minX_ = maxX_ + vp.width - w_;
        lastScale_ = s;
    }
    startMap();
    double s = (screen.curH - screen.yPlaceHolder) / 1080;
    // This check also runs at the first opening, after the viewport scale was set. Differences up
    // to 0.0001 are ignored as rounding noise.
    if (std::abs(s - lastScale_) > 0.0001) {
        lastScale_ = s;
        double top = screen.getTopLeft(this, true).y;
        for (auto* obj : {static_cast<rt::DisplayObject*>(mapA_.get()), static_cast<rt::DisplayObject*>(mapB_.get()),
                          btnBack_.get()})
            obj->setScale(s);
        mapA_->setY(top);
        mapB_->setY(top);
        btnBack_->setY(top + 98 * s);
    }
    setVisible(true);
}

void Lumbrel::startMap() {
    eachContentClip([](rt::DisplayObject& clip) { static_cast<rt::MovieClip&>(clip).play(); });
    for (auto* copy : {mapA_.get(), mapB_.get()}) {
        // At most one press listener per copy, mapA_ first; a second show without a close adds
        // none. stopMap relies on this order to pair each id with its copy.
        if (pressIds_.size() < 2)
            pressIds_.push_back(MouseTouch::listen(
                copy, rt::PointerEvent::MOUSE_DOWN, [this, copy](rt::Event& e) { onPress(e, copy); }, this));
        for (int i = 1; i <= PLACES; ++i) {
            auto sign = copy->getChildByName("s" + std::to_string(i));
            if (!sign) continue;
            // Each sign draws its own duration between 0.5 and 1 second, so the signs do not pulse
            // in step.
            double half = 0.5 + rt::random01() * 0.5;
            rt::Tween::to(sign, half, {{"scaleX", 1.2}, {"scaleY", 1.2}}, {.yoyo = true});
        }
    }
    btnBack_->setVisible(true);
}

void Lumbrel::stopMap() {
    for (size_t k = 0; k < pressIds_.size(); ++k)
        MouseTouch::unlisten(k == 0 ? static_cast<rt::EventDispatcher*>(mapA_.get()) : mapB_.get(), pressIds_[k]);
    pressIds_.clear();
    for (auto* copy : {mapA_.get(), mapB_.get()})
        for (int i = 1; i <= PLACES; ++i)
            if (auto sign = copy->getChildByName("s" + std::to_string(i))) {
                // A tween killed halfway leaves the sign somewhere between 1 and 1.2, so the scale
                // is put back by hand.
                rt::Tween::killTweensOf(sign.get());
                sign->setScale(1);
            }
}

void Lumbrel::close() {
    if (!root_) return;
    stopMap();
    setVisible(false);
}

// Starts a drag and ends any glide by zeroing the speed. Setting curX_ and lastX_ alike makes the
// first tick move by 0 instead of jumping. A press during a glide finds ticking_ set and does not
// add a second tick listener.
void Lumbrel::onPress(rt::Event& e, rt::Container* copy) {
    pointer_ = MouseTouch::getTouchID(e);
    rt::Point p = MouseTouch::stagePoint(e);
    pressPoint_ = globalToLocal(p);
    v_ = copy;
    o_ = copy == mapA_.get() ? mapB_.get() : mapA_.get();
    curX_ = lastX_ = pressPoint_.x;
    speed_ = 0;
    dragging_ = true;
    if (!ticking_) {
        ticking_ = true;
        core::Ticker::getInstance().addListener(&Lumbrel::onTick, this);
    }
    // Listening on the stage keeps the drag alive when the pointer leaves the map copy. A zero
    // moveId_ means that no pair of listeners is in place.
    if (!moveId_ && stage()) {
        moveId_ = MouseTouch::listen(
            stage(), rt::PointerEvent::MOUSE_MOVE, [this](rt::Event& ev) { onMove(ev); }, this);
        releaseId_ = MouseTouch::listen(
            stage(), rt::PointerEvent::MOUSE_UP, [this](rt::Event& ev) { onRelease(ev); }, this);
    }
}

// Only stores the position; onTick applies it, so several moves within one frame become one step.
// Other fingers are ignored.
void Lumbrel::onMove(rt::Event& e) {
    if (!dragging_ || MouseTouch::getTouchID(e) != pointer_) return;
    curX_ = globalToLocal(MouseTouch::stagePoint(e)).x;
}

void Lumbrel::onRelease(rt::Event& e) {
    if (!dragging_ || MouseTouch::getTouchID(e) != pointer_) return;
    rt::Point q = MouseTouch::stagePoint(e);
    rt::Point local = globalToLocal(q);
    double dx = local.x - pressPoint_.x, dy = local.y - pressPoint_.y;
    stopWatchingPointer();
    dragging_ = false;
    // The tap limit scales with the art: at scale 0.5 it is 25 pixels. Only the straight distance
    // from press to release counts, so a drag that returns to its start is still a tap. The stage
    // point is passed on because the bounds are taken in stage space.
    if (std::sqrt(dx * dx + dy * dy) < 50 * btnBack_->scaleX() && v_) findClickTarget(*v_, q);
}

void Lumbrel::stopWatchingPointer() {
    if (auto* st = stage()) {
        MouseTouch::unlisten(st, moveId_);
        MouseTouch::unlisten(st, releaseId_);
    }
    moveId_ = releaseId_ = 0;
}

// While dragging, the map follows the pointer exactly and the clamp limits only the speed kept for
// the glide: 32 pixels in 16 ms give 2 pixels per ms. After the release each tick keeps 90
// percent, so the next 16 ms tick moves 1.8 * 16 = 28.8 pixels. Below 0.05 the ticking ends, 51
// ticks after a release at full speed.
void Lumbrel::onTick(core::TickInfo& info) {
    // A frame without time moves nothing (and must not divide by it).
    if (info.dt == 0 || !v_) return;
    double dt = info.dt;
    double d = 0;
    if (dragging_) {
        d = curX_ - lastX_;
        speed_ = std::clamp(d / dt, -MAX_SPEED, MAX_SPEED);
        lastX_ = curX_;
    } else {
        speed_ *= 0.9;
        d = speed_ * dt;
        if (std::abs(speed_) * 1000 < 50) {
            core::Ticker::getInstance().removeListener(&Lumbrel::onTick, this);
            ticking_ = false;
        }
    }
    moveBy(d);
}

void Lumbrel::moveBy(double d) {
    // An infinite step or a width of zero would keep the wrapping loops below from ending.
    if (!std::isfinite(d) || w_ <= 0) return;
    double x = v_->x() + d;
    // The pressed copy wraps too once it has left the screen whole, and the
    // other one always goes to the side the pressed one leaves open, so no
    // fling can leave the screen without its picture.
    while (x < left_ - w_) x += w_;
    while (x > right_) x -= w_;
    // With left_ = 0 and w_ = 8130, x = -8200 wraps to -70 and the other copy goes to 8060; at x =
    // 100 it goes to -8030, filling the gap on the left.
    v_->setX(x);
    o_->setX(x > left_ ? x - w_ : x + w_);
}

void Lumbrel::findClickTarget(rt::Container& copy, const rt::Point& q) {
    auto* st = stage();
    if (!st) return;
    auto hit = [&](const char* kind, int i, bool mustBeVisible) {
        auto child = copy.getChildByName(kind + std::to_string(i));
        if (!child || (mustBeVisible && !child->visible())) return false;
        return child->getBounds(st).contains(q);
    };
    // The lowest id wins where areas overlap, and the return after the first hit keeps one tap
    // from opening two places.
    for (int i = 1; i <= PLACES; ++i) {
        if (!hit("s", i, false) && !hit("b", i, false) && !hit("d", i, true)) continue;
        if (i == mapIdx_) {
            log(this, "own edition: GoGame");
            stopMap();
            dispatchEvent(rt::Event(GO_GAME, true));
            setVisible(false);
        } else {
            openEdition(i);
        }
        return;
    }
}

// The id must be a valid row index; findClickTarget passes 1 to PLACES.
void Lumbrel::openEdition(int id) {
    const Edition& row = configs()[id];
    LogApp::getInstance().logEvent("地图" + row.name);
    bool android = vo::GameData::isAndroid();
    const auto& entry = android ? row.android : row.ios;
    // An empty store link is no link.
    if (!entry || entry->empty()) {
        controller::sound::SoundCtrller::getInstance().showFx(vo::GameData::lang == 1 ? "FX_COMING_SOON_EN"
                                                                                      : "FX_COMING_SOON_ZH");
        return;
    }
    // This channel goes through the extension instead of the URL opener, with ".huawei" added to
    // the Android link. Without the extension the tap is only logged.
    if (curPlatForm_ == "huawei") {
        auto ext = rt::Extensions::instance().create(HUAWEI_EXTENSION);
        if (ext && row.android)
            ext->call("gotoMarket", {*row.android + ".huawei"});
        else
            log(this, "no store-channel extension: nothing opened");
        return;
    }
    // The channel word names an Android store; other systems' links stay as they are.
    std::string link = curPlatForm_.empty() || !android ? *entry : *row.android + "." + curPlatForm_;
    log(this, "open " + link);
    rt::UrlOpener::instance().open(link);
}

}  // namespace ui
