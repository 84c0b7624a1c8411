/*
 * Builds the game's display tree, fits it to the screen and keeps the input locks, while four
 * helper objects do the scrolling, dragging, scene changes and panel lift. The constructor stacks
 * the layers; the first arrival on the stage runs setUp, which adds the hall and the person panel
 * and starts the helpers listening. Events from scene content then work the night layer, the
 * smoke, the shake and the locks. Input is on while none of the three locks holds, and applyInput
 * must follow a change to any of them.
 */
#include "GameApp.h"

#include <cmath>
#include <string>

#include "DragRouter.h"
#include "LogApp.h"
#include "PanelLift.h"
#include "SceneChanger.h"
#include "SceneScroller.h"
#include "ZhuanChang.h"
#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "events/ExEvent.h"
#include "rt/display/Stage.h"
#include "rt/time/Random.h"
#include "ui/CrossPromo.h"
#include "ui/Store.h"
#include "ui/base/BaseFloor.h"
#include "ui/base/DarkLayer.h"
#include "ui/base/PersonPanel.h"
#include "ui/shiwai/YouLeChang.h"
#include "ui/shiwai/YouLeChangDark.h"
#include "vo/GameData.h"
#include "vo/HookData.h"
#include "vo/LampData.h"
#include "vo/StagePointData.h"

namespace {

using ui::base::BaseFloor;

std::shared_ptr<rt::Sprite> layer(const char* name) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    return s;
}

}  // namespace

std::shared_ptr<GameApp> GameApp::getInstance() {
    // Lives for the run; never destroyed, so exit order cannot matter.
    static auto* instance = new std::shared_ptr<GameApp>(new GameApp());
    return *instance;
}

// Members are initialised in the header's order, so the layers, floorVos and storeInfos exist when
// the helpers receive *this. Fields declared after the helpers, such as personPanel_, do not exist
// yet, so a helper's constructor must not read them.
GameApp::GameApp()
    : IClipActivity("GameApp"),
      view(layer("view")),
      storeLayer(layer("storeLayer")),
      dragLayer(layer("dragLayer")),
      viewDarkLayer(layer("viewDarkLayer")),
      storeDarkLayer(layer("storeDarkLayer")),
      effectLayer(layer("effectLayer")),
      zhuanChang(std::make_shared<ZhuanChang>()),
      darkLayer(layer("darkLayer")),
      scroller_(std::make_unique<SceneScroller>(*this)),
      drags_(std::make_unique<DragRouter>(*this)),
      changer_(std::make_unique<SceneChanger>(*this)),
      panelLift_(std::make_unique<PanelLift>(*this)) {
    stop();
    // The placeholder art under this symbol is not part of the game.
    while (numChildren() > 0) removeChildAt(0);

    for (auto& l : {view, storeLayer, dragLayer, viewDarkLayer, storeDarkLayer, effectLayer}) addChild(l);
    // Night veils are art only: presses go through to the scene below.
    for (auto& l : {viewDarkLayer, storeDarkLayer}) {
        l->setMouseEnabled(false);
        l->setMouseChildren(false);
    }
    zhuanChang->setName("zhuanChang");
    zhuanChang->setVisible(false);
    changer_->listenToCover();
    addChild(zhuanChang);
    darkLayer->setVisible(false);
    addChild(darkLayer);
    vo::GameData::dragLayer = dragLayer.get();

    addEventListener(rt::Event::ADDED_TO_STAGE, this, &GameApp::onAdded);
}

GameApp::~GameApp() = default;

void GameApp::onAdded(rt::Event& e) {
    // An event that began at another object is ignored, and so is a later return to the stage: the
    // set-up runs once.
    if (e.target() != this || setUp_) return;
    setUp();
}

// The order counts. layout sets the scale before updateBounds measures the screen corners in this
// object's coordinates, and storeInfos needs its rows first because updateBounds dereferences
// them. While floorVos is empty, layout leaves the bounds alone, hence the direct call here.
void GameApp::setUp() {
    setUp_ = true;
    changer_->reset();
    drags_->reset();
    auto& screen = controller::ScreenSolution::getInstance();
    screen.addListener(&GameApp::onResize, this);
    layout();

    floorVos.clear();
    curFloor = 0;

    storeInfos.clear();
    // Each entry points at its row in the world table and does not copy it.
    for (const auto& row : vo::WorldTable::WORLDS) storeInfos[std::string(row.key)].row = &row;
    updateBounds();

    auto hall = BaseFloor::make<ui::shiwai::YouLeChang>();
    hall->setName("youLeChang");
    // Floor content begins 400 units in, so an x of -400 brings its start to the left edge.
    hall->setPosition(-MARGIN, 0);
    auto fv = std::make_shared<vo::FloorVo>();
    fv->setView(hall);
    fv->container = view.get();
    fv->darkContainer = viewDarkLayer.get();
    view->addChild(hall);
    auto dark = std::make_shared<ui::shiwai::YouLeChangDark>();
    dark->setName("youLeChangDark");
    dark->setPosition(-MARGIN, hall->y());
    viewDarkLayer->addChild(dark);
    fv->dark = dark;
    floorVos.push_back(fv);

    personPanel_ = ui::base::PersonPanel::getInstance();
    panelLift_->listen(*personPanel_);
    if (personPanel_->name().empty()) personPanel_->setName("personPanel");
    personPanel_->setX(PANEL_X);
    // Inserting at dragLayer's own index puts the panel directly beneath it: if dragLayer is at 2,
    // the panel takes 2 and dragLayer moves to 3. Dragged items are therefore drawn over the
    // panel.
    addChildAt(personPanel_, getChildIndex(dragLayer.get()));

    scroller_->listen();
    drags_->listen();
    changer_->listen();
    addEventListener("Lamp", this, &GameApp::onLamp);
    addEventListener("HOOK", this, &GameApp::onHook);
    addEventListener("ShowSmoke", this, &GameApp::onShowSmoke);
    addEventListener("StartShake", this, &GameApp::onStartShake);
    addEventListener("StopShake", this, &GameApp::onStopShake);
    ui::CrossPromo::getInstance()->addEventListener(ui::CrossPromo::BACK, this, &GameApp::onBackClick);

    double w = screen.getViewport(hall.get()).width;
    if (w > 0) factor_ = MARGIN / w;
}

void GameApp::layout() {
    auto& screen = controller::ScreenSolution::getInstance();
    // The scene's 1080 units fill the height left under the placeholder: a curH of 800 with a
    // placeholder of 80 gives 720 / 1080, about 0.67.
    double s = (screen.curH - screen.yPlaceHolder) / SCENE_HEIGHT;
    // Written as !(s > 0) so that NaN fails too; the previous scale and position then stay in
    // force.
    if (!(s > 0) || !std::isfinite(s)) return;
    setScale(s);
    setPosition(0, screen.yPlaceHolder);
    double w = screen.getViewport(this).width;
    // A visible width of 1600 gives 400 / 1600 = 0.25. A width of zero keeps the old factor and
    // avoids the division.
    if (w > 0) factor_ = MARGIN / w;
    if (!floorVos.empty()) updateBounds();
}

void GameApp::onResize(core::MessageData&) {
    layout();
}

// Measures the visible width in this object's own units, so it must run after the scale is set.
// The black cover, the scroll limits of hall and worlds, and the night layers are all renewed from
// that width.
void GameApp::updateBounds() {
    auto& screen = controller::ScreenSolution::getInstance();
    rt::Point tl = screen.getTopLeft(this);
    rt::Point tr = screen.getTopRight(this);
    double w = tr.x - tl.x;
    auto& g = darkLayer->graphics();
    g.clear();
    g.beginFill(0x000000);
    g.drawRect(tl.x, tl.y, w, SCENE_HEIGHT);
    g.endFill();
    screenWidth_ = w;
    for (auto& [key, info] : storeInfos) {
        // At a visible width of 1920, a world 3000 wide scrolls from -1080, where its right edge
        // meets the screen's, to 0.
        info.minX = screenWidth_ - info.row->width;
        info.maxX = 0;
        // Starts the world with its ix at mid-screen: for a width of 1920 and an ix of 1500, x is
        // 960 - 1500 = -540.
        info.x = screenWidth_ / 2 - info.row->ix;
        if (info.dark) info.dark->updateView();
    }
    for (auto& fv : floorVos)
        if (fv->dark) fv->dark->updateView();
    minX_ = screenWidth_ - vo::WorldTable::HALL_WIDTH;
    maxX_ = 0;
}

void GameApp::onStart(const std::any& data) {
    IClipActivity::onStart(data);
    auto& sound = controller::sound::SoundCtrller::getInstance();
    sound.showMusic("BG_GAME");
    // The hall exists only after setUp; started before that, the activity just plays its sounds
    // and logs.
    if (!floorVos.empty() && floorVos[0]->view()) floorVos[0]->view()->onStart();
    sound.showFx("FX_WELCOME");
    LogApp::getInstance().logEvent("进入大场景");
    LogApp::getInstance().startTimer("大场景计时");
}

void GameApp::destroy() {
    log("destroy");
}

void GameApp::releaseAllDrag() {
    drags_->releaseAllDrag();
}

void GameApp::back2Hall() {
    // A boat's crossing or a shake holds the input: leaving now would lose the
    // boat's report and keep the input locked for good.
    if (inputLocked()) {
        log("back2Hall while the input is locked; ignored");
        return;
    }
    changer_->back2Hall();
}

void GameApp::onBackClick(rt::Event&) {
    back2Hall();
}

// --- input locks ---

bool GameApp::inputLocked() const {
    return hookLocked_ || shakeLocked_ || changer_->isChanging();
}

bool GameApp::isChanging() const {
    return changer_->isChanging();
}

// Works from all the locks together instead of switching the input straight on: when a shake ends
// while a hook still holds, the input stays off.
void GameApp::applyInput() {
    bool on = !inputLocked();
    setMouseEnabled(on);
    setMouseChildren(on);
}

// --- reports ---

void GameApp::onLamp(events::ExEvent& e) {
    const auto* data = e.data<vo::LampData>();
    if (!data) {
        log("Lamp without its data; ignored");
        return;
    }
    if (auto* dark = currentDark()) dark->showHole(data->str, data->visible);
}

void GameApp::onHook(events::ExEvent& e) {
    const auto* data = e.data<vo::HookData>();
    if (!data) {
        log("HOOK without its data; ignored");
        return;
    }
    // Drags under way are ended before the lock closes, so that none is held through it.
    if (data->hook) releaseAllDrag();
    hookLocked_ = data->hook;
    applyInput();
}

void GameApp::onShowSmoke(events::ExEvent& e) {
    const auto* data = e.data<vo::StagePointData>();
    if (!data) {
        log("ShowSmoke without its data; ignored");
        return;
    }
    auto smoke = std::make_shared<rt::MovieClip>("BombSmoke");
    // The reported point is in global coordinates; converting it puts the smoke in the right place
    // whatever the activity's scale and offset.
    rt::Point p = effectLayer->globalToLocal(data->pt);
    smoke->setPosition(p.x, p.y);
    smoke->setScale(SMOKE_SCALE);
    // The script is stored in the clip itself, so capturing the shared_ptr would make the clip own
    // itself and never be freed.
    rt::MovieClip* raw = smoke.get();
    smoke->addFrameScript(smoke->totalFrames(), [raw] { raw->stop(); });
    effectLayer->addChild(smoke);
    smoke->play();
}

void GameApp::onStartShake(rt::Event&) {
    shakeLocked_ = true;
    applyInput();
    // A repeated start goes no further: reading x and y again in mid-shake would save a displaced
    // position as the resting one.
    if (shaking_) return;
    shaking_ = true;
    shakePos_ = {x(), y()};
    core::Ticker::getInstance().addListener(&GameApp::onShakeTick, this);
}

void GameApp::onStopShake(rt::Event&) {
    shakeLocked_ = false;
    applyInput();
    if (!shaking_) return;
    shaking_ = false;
    // The ticks stop before the position is restored, so no later one can displace it again.
    core::Ticker::getInstance().removeListener(&GameApp::onShakeTick, this);
    setPosition(shakePos_.x, shakePos_.y);
}

void GameApp::onShakeTick(core::TickInfo&) {
    double r = rt::random01(), s = rt::random01();
    // Each offset is taken from the saved position, not the current one, so the shake cannot
    // drift. A random value of 0.8 gives (0.8 - 0.5) * 10 = 3 units, and the reach is 5 either
    // way.
    setPosition(shakePos_.x + (r - 0.5) * SHAKE_RANGE, shakePos_.y + (s - 0.5) * SHAKE_RANGE);
}

// --- the shown scene ---

const std::shared_ptr<ui::Store>& GameApp::curStore() const {
    return changer_->curStore();
}

const std::string& GameApp::storeName() const {
    return changer_->storeName();
}

std::shared_ptr<ui::base::BaseFloor> GameApp::hallFloor() const {
    // The range check also covers the time before setUp, when floorVos is empty and curFloor is 0.
    if (curFloor >= 0 && curFloor < static_cast<int>(floorVos.size())) return floorVos[curFloor]->view();
    return nullptr;
}

ui::base::BaseFloor* GameApp::currentFloor() const {
    if (auto& store = curStore()) return store.get();
    // The result is borrowed: the temporary shared_ptr ends with this statement, and the floor
    // lives on through its other owners.
    return hallFloor().get();
}

ui::base::DarkLayer* GameApp::currentDark() const {
    if (curStore()) {
        // find is used because operator[] would insert an empty entry for an unknown key. An open
        // world without a night layer gives null and does not fall back to the hall's.
        auto it = storeInfos.find(storeName());
        return it != storeInfos.end() ? it->second.dark.get() : nullptr;
    }
    if (curFloor >= 0 && curFloor < static_cast<int>(floorVos.size())) return floorVos[curFloor]->dark.get();
    return nullptr;
}

double GameApp::sceneX() const {
    if (auto& store = curStore()) return store->x();
    if (curFloor >= 0 && curFloor < static_cast<int>(floorVos.size())) return floorVos[curFloor]->x();
    // With no scene to ask, this gives the x at which setUp places the hall.
    return -MARGIN;
}

rt::EventDispatcher* GameApp::stageTarget() const {
    // Off the stage, the one held in GameData stands in.
    if (auto* s = stage()) return s;
    return vo::GameData::stage.get();
}
