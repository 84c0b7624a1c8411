#include "GameApp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "LogApp.h"
#include "MouseTouch.h"
#include "ZhuanChang.h"
#include "rt/anim/Ease.h"
#include "rt/anim/Tween.h"
#include "controller/GDTController.h"
#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "rt/display/Stage.h"
#include "events/DragEvent.h"
#include "events/ExEvent.h"
#include "rt/input/PointerEvent.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/time/Random.h"
#include "ui/CrossPromo.h"
#include "ui/Store.h"
#include "ui/TreasureMap.h"
#include "ui/base/BaseFloor.h"
#include "ui/base/DarkLayer.h"
#include "ui/base/FoodItem.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/Person.h"
#include "ui/base/PersonPanel.h"
#include "ui/shiwai/YouLeChang.h"
#include "ui/shiwai/YouLeChangDark.h"
#include "vo/Constant.h"
#include "vo/GameData.h"
#include "vo/HookData.h"
#include "vo/ItemAction.h"
#include "vo/LampData.h"
#include "vo/PersonInDoorData.h"
#include "vo/StagePointData.h"

namespace {

using ui::base::BaseFloor;
using ui::base::InteractiveObj;

std::shared_ptr<rt::Sprite> layer(const char* name) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    return s;
}

// An item's position from its parent into another container.
rt::Point into(const rt::DisplayObject& item, const rt::DisplayObject& space) {
    rt::Point p{item.x(), item.y()};
    if (auto* parent = item.parent()) p = parent->localToGlobal(p);
    return space.globalToLocal(p);
}

void tell(rt::DisplayObject* item, const char* type) {
    if (auto* obj = dynamic_cast<InteractiveObj*>(item)) obj->doAction(vo::ItemAction(type));
}

rt::Point stagePoint(const rt::Event& e) {
    auto* p = dynamic_cast<const rt::PointerEvent*>(&e);
    return p ? rt::Point{p->stageX, p->stageY} : rt::Point{};
}

}  // namespace

std::shared_ptr<GameApp> GameApp::getInstance() {
    // Lives for the run; never destroyed, so exit order cannot matter.
    static auto* instance = new std::shared_ptr<GameApp>(new GameApp());
    return *instance;
}

GameApp::GameApp() : IClipActivity("GameApp") {
    stop();
    // The placeholder art under this symbol is not part of the game.
    while (numChildren() > 0) removeChildAt(0);
    personInDoors.clear();
    isEnterStoreStarted = false;

    view = layer("view");
    storeLayer = layer("storeLayer");
    dragLayer = layer("dragLayer");
    viewDarkLayer = layer("viewDarkLayer");
    storeDarkLayer = layer("storeDarkLayer");
    effectLayer = layer("effectLayer");
    for (auto& l : {view, storeLayer, dragLayer, viewDarkLayer, storeDarkLayer, effectLayer}) addChild(l);
    // Night veils are art only: presses go through to the scene below.
    for (auto& l : {viewDarkLayer, storeDarkLayer}) {
        l->setMouseEnabled(false);
        l->setMouseChildren(false);
    }
    zhuanChang = std::make_shared<ZhuanChang>();
    zhuanChang->setName("zhuanChang");
    zhuanChang->setVisible(false);
    zhuanChang->addEventListener("ZhuanChangComplete", this, &GameApp::onZhuanChangComplete);
    addChild(zhuanChang);
    darkLayer = layer("darkLayer");
    darkLayer->setVisible(false);
    addChild(darkLayer);
    vo::GameData::dragLayer = dragLayer.get();

    addEventListener(rt::Event::ADDED_TO_STAGE, this, &GameApp::onAdded);
}

void GameApp::onAdded(rt::Event& e) {
    if (e.target() != this || setUp_) return;
    setUp();
}

void GameApp::setUp() {
    setUp_ = true;
    storeName = "";
    dragedArr.clear();
    auto& screen = controller::ScreenSolution::getInstance();
    screen.addListener(&GameApp::onResize, this);
    layout();

    floorVos.clear();
    curFloor = 0;

    storeInfos = {
        {"NanJi",
         {"ui.nanji.NanJi", "ui.nanji.NanJiDark", 1400, 0, 6450, "南极", "BG_NANJI", {}, {}, 0, 0, {874, 837}, {5, 7}}},
        {"Amazon",
         {"ui.yamaxun.Amazon",
          "ui.yamaxun.AmazonDark",
          2504,
          0,
          5884,
          "亚马逊",
          "",
          {},
          {},
          0,
          0,
          {3496, 920},
          {4, 6}}},
        {"AiQinHai",
         {"ui.aiqinhai.AiQinHai",
          "ui.aiqinhai.AiQinHaiDark",
          2752,
          0,
          9000,
          "爱琴海",
          "BG_AIQINHAI",
          {},
          {},
          0,
          0,
          {1142, 850},
          {3, 9}}},
        {"AiJi",
         {"ui.aiji.AiJi", "ui.aiji.AiJiDark", 2830, 0, 8800, "埃及", "BG_AIJI", {}, {}, 0, 0, {3033, 827}, {2, 8}}},
    };
    updateBounds();

    auto hall = BaseFloor::make<ui::shiwai::YouLeChang>();
    hall->setName("youLeChang");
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

    personPanel = ui::base::PersonPanel::getInstance();
    personPanel->addEventListener(ui::base::PersonPanel::PANEL_MOVE, this, &GameApp::onPanelMove);
    if (personPanel->name().empty()) personPanel->setName("personPanel");
    personPanel->setX(PANEL_X);
    addChildAt(personPanel, getChildIndex(dragLayer.get()));

    MouseTouch::addEventListener(this, rt::PointerEvent::MOUSE_DOWN, this, &GameApp::onPress);
    addEventListener(events::DragEvent::DRAG_START, this, &GameApp::onDragStart);
    addEventListener(events::DragEvent::DRAG_DROP, this, &GameApp::onDragDrop);
    addEventListener("EnterStore", this, &GameApp::onEnterStore);
    addEventListener("PersonInDoor", this, &GameApp::onPersonInDoor);
    addEventListener("Lamp", this, &GameApp::onLamp);
    addEventListener("HOOK", this, &GameApp::onHook);
    addEventListener("ShowSmoke", this, &GameApp::onShowSmoke);
    addEventListener("StartShake", this, &GameApp::onStartShake);
    addEventListener("StopShake", this, &GameApp::onStopShake);

    double w = screen.getViewport(hall.get()).width;
    if (w > 0) factor = MARGIN / w;
}

void GameApp::layout() {
    auto& screen = controller::ScreenSolution::getInstance();
    double s = (screen.curH - screen.yPlaceHolder) / SCENE_HEIGHT;
    if (!(s > 0) || !std::isfinite(s)) return;
    setScale(s);
    setPosition(0, screen.yPlaceHolder);
    double w = screen.getViewport(this).width;
    if (w > 0) factor = MARGIN / w;
    if (!floorVos.empty()) updateBounds();
}

void GameApp::onResize(core::MessageData&) {
    layout();
}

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
    screenWidth = w;
    for (auto& [key, info] : storeInfos) {
        info.minX = screenWidth - info.width;
        info.maxX = 0;
        info.x = screenWidth / 2 - info.ix;
        if (info.dark) info.dark->updateView();
    }
    for (auto& fv : floorVos)
        if (fv->dark) fv->dark->updateView();
    minX = screenWidth - HALL_WIDTH;
    maxX = 0;
}

void GameApp::onStart(const std::any& data) {
    IClipActivity::onStart(data);
    auto& sound = controller::sound::SoundCtrller::getInstance();
    sound.showMusic("BG_GAME");
    if (!floorVos.empty() && floorVos[0]->view()) floorVos[0]->view()->onStart();
    sound.showFx("FX_WELCOME");
    LogApp::getInstance().logEvent("进入大场景");
    LogApp::getInstance().startTimer("大场景计时");
}

void GameApp::destroy() {
    log("destroy");
}

void GameApp::back2Hall() {
    // A boat's crossing or a shake holds the input: leaving now would lose the
    // boat's report and keep the input locked for good.
    if (inputLocked()) {
        log("back2Hall while the input is locked; ignored");
        return;
    }
    ui::TreasureMap::getInstance()->hide();
    enterStore(vo::EnterStoreData{"", false});
}

// --- input locks ---

void GameApp::applyInput() {
    bool on = !inputLocked();
    setMouseEnabled(on);
    setMouseChildren(on);
}

// --- reports ---

void GameApp::onEnterStore(events::ExEvent& e) {
    const auto* data = e.data<vo::EnterStoreData>();
    if (!data) {
        log("EnterStore without its data; ignored");
        return;
    }
    enterStore(*data);
}

void GameApp::onPersonInDoor(events::ExEvent& e) {
    const auto* data = e.data<vo::PersonInDoorData>();
    if (!data) {
        log("PersonInDoor without its data; ignored");
        return;
    }
    if (data->boat) {
        // The passengers change hands only with a change that really starts.
        if (!canChangeTo(data->store)) return;
        vo::GameData::boatPersons.clear();
        for (const auto& p : data->persons)
            if (p) vo::GameData::boatPersons.emplace_back(p.get());
        personInDoors.clear();
    } else if (data->person) {
        personInDoors.push_back(data->person);
    }
    log("PersonInDoor", data->store, static_cast<int>(personInDoors.size()));
    if (!isEnterStoreStarted) enterStore(vo::EnterStoreData{data->store, data->boat});
}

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
    rt::Point p = effectLayer->globalToLocal(data->pt);
    smoke->setPosition(p.x, p.y);
    smoke->setScale(SMOKE_SCALE);
    rt::MovieClip* raw = smoke.get();
    smoke->addFrameScript(smoke->totalFrames(), [raw] { raw->stop(); });
    effectLayer->addChild(smoke);
    smoke->play();
}

void GameApp::onStartShake(rt::Event&) {
    shakeLocked_ = true;
    applyInput();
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
    core::Ticker::getInstance().removeListener(&GameApp::onShakeTick, this);
    setPosition(shakePos_.x, shakePos_.y);
}

void GameApp::onShakeTick(core::TickInfo&) {
    double r = rt::random01(), s = rt::random01();
    setPosition(shakePos_.x + (r - 0.5) * SHAKE_RANGE, shakePos_.y + (s - 0.5) * SHAKE_RANGE);
}

// --- scene changes ---

bool GameApp::canChangeTo(const std::string& store) const {
    if (isEnterStoreStarted) {
        log("scene change under way; ignored", store);
        return false;
    }
    if (store.empty()) return true;
    auto it = storeInfos.find(store);
    if (it == storeInfos.end()) {
        log("unknown world", store);
        return false;
    }
    if (!it->second.view && !rt::ClassRegistry::has(it->second.def)) {
        log("world class not registered", it->second.def);
        return false;
    }
    return true;
}

bool GameApp::enterStore(const vo::EnterStoreData& data) {
    log("EnterStore", data.store, data.boat);
    if (!canChangeTo(data.store)) return false;
    isBoat = data.boat;
    vo::GameData::isBoat = data.boat;
    controller::GDTController::getInstance().showInterstitial();
    isEnterStoreStarted = true;
    ui::CrossPromo::getInstance()->hideMapAndBack();
    nextStore = data.store;
    // A change asked for while the last cover still fades takes over from it.
    stopCover();
    coverLocked_ = true;
    applyInput();
    if (!isBoat) {
        darkLayer->setVisible(false);
        zhuanChang->show();
        return true;
    }
    zhuanChang->gotoAndStop(2);
    zhuanChang->setVisible(false);
    darkLayer->setAlpha(0);
    darkLayer->setVisible(true);
    rt::TweenOptions options;
    options.ease = rt::Ease::linear();
    rt::Weak<GameApp> self(this);
    options.onComplete = [self] {
        if (auto* game = self.get()) game->switchScene(game->nextStore);
    };
    rt::Tween::to(darkLayer, COVER_SECONDS, {{"alpha", 1}}, options);
    return true;
}

void GameApp::stopCover() {
    zhuanChang->stopFlight();
    rt::Tween::killTweensOf(darkLayer.get());
}

void GameApp::onZhuanChangComplete(rt::Event&) {
    if (!isEnterStoreStarted) return;  // a flight nobody asked for
    switchScene(nextStore);
}

void GameApp::switchScene(const std::string& target) {
    stopWatch();
    stopLift();
    view->setY(0);
    storeLayer->setY(0);
    releaseAllDrag();
    // A fling or a return still running would move the scene being entered.
    stopReturn();
    if (!isSliding) {
        speed = 0;
        core::Ticker::getInstance().removeListener(&GameApp::onScrollTick, this);
    }
    for (const auto& p : personInDoors) personPanel->addPerson(p);
    isEnterStoreStarted = false;
    leaveScene();
    if (target.empty())
        enterHall();
    else
        enterWorld(target);
    personInDoors.clear();

    rt::TweenOptions options;
    options.ease = rt::Ease::linear();
    rt::Weak<GameApp> self(this);
    options.onComplete = [self] {
        if (auto* game = self.get()) game->endChange();
    };
    if (isBoat) {
        options.delay = BOAT_UNCOVER_DELAY;
        rt::Tween::to(darkLayer, COVER_SECONDS, {{"alpha", 0}}, options);
    } else {
        rt::Tween::to(rt::TweenTarget(zhuanChang.get()), COVER_SECONDS, {{"alpha", 0}}, options);
    }
}

void GameApp::leaveScene() {
    auto& logApp = LogApp::getInstance();
    if (curStore) {
        const vo::StoreInfo& info = storeInfos.at(storeName);
        logApp.stopTimer(info.name + "计时");
        logApp.logEvent(info.name + "退出");
        personInfos[storeName] = personPanel->saveInfo();
        storeLayer->removeChild(curStore.get());
        curStore.reset();
        if (info.dark && info.dark->parent() == storeDarkLayer.get()) storeDarkLayer->removeChild(info.dark.get());
        storeName = "";
        return;
    }
    personInfos[HALL_KEY] = personPanel->saveInfo();
    logApp.stopTimer("大场景计时");
    if (auto hall = floorVos.empty() ? nullptr : floorVos[curFloor]->view())
        if (hall->parent() == view.get()) view->removeChild(hall.get());
    viewDarkLayer->setVisible(false);
}

void GameApp::enterHall() {
    view->setVisible(true);
    auto hall = floorVos.empty() ? nullptr : floorVos[curFloor]->view();
    if (hall) view->addChild(hall);  // its slot puts it back where it was left
    viewDarkLayer->setVisible(true);
    auto it = personInfos.find(HALL_KEY);
    personPanel->initWithInfo(it != personInfos.end() ? &it->second : nullptr);
    controller::sound::SoundCtrller::getInstance().showMusic("BG_GAME");
    LogApp::getInstance().logEvent("进入大场景");
    LogApp::getInstance().startTimer("大场景计时");
    if (hall) hall->update();
}

void GameApp::enterWorld(const std::string& key) {
    std::vector<rt::DisplayObjectPtr> boatPersons;
    for (const auto& w : vo::GameData::boatPersons)
        if (auto p = std::dynamic_pointer_cast<rt::DisplayObject>(w.get() ? w.get()->keepAlive() : nullptr))
            boatPersons.push_back(p);
    std::vector<rt::DisplayObjectPtr> excluded = personInDoors;
    excluded.insert(excluded.end(), boatPersons.begin(), boatPersons.end());

    auto snap = personInfos.find(key);
    vo::PersonPanelInfo* info = snap != personInfos.end() ? &snap->second : nullptr;
    if (isBoat && info) {
        for (const auto& p : boatPersons) takeOut(*info, p.get());
        boatLeftoversToRow(*info, boatPersons);
    }

    showWorld(key);
    vo::StoreInfo& world = storeInfos.at(key);
    std::string music = world.bg;
    if (key == "Amazon") music = vo::GameData::hasPuBu ? "BG_AMAZON1" : "BG_AMAZON2";
    controller::sound::SoundCtrller::getInstance().showMusic(music);
    LogApp::getInstance().logEvent(world.name + "进入");
    LogApp::getInstance().startTimer(world.name + "计时");
    curStore->update();
    world.dark->update();

    rt::Point at = world.entry;
    for (const auto& p : personInDoors) {
        p->setPosition(at.x, at.y);
        at.x += p->width();
        if (auto* obj = dynamic_cast<InteractiveObj*>(p.get())) obj->stopMove();
        curStore->addItem(p);
        if (info) takeOut(*info, p.get());
    }
    // Residents stay out of the row only where the world's furniture took them;
    // a world without that furniture would otherwise lose them.
    if (!info)
        for (int n : world.residents)
            if (auto resident = personPanel->getPerson(n); resident && curStore->contains(resident.get()))
                excluded.push_back(resident);
    personPanel->initWithInfo(info, excluded);
    curStore->update();
}

void GameApp::showWorld(const std::string& key) {
    storeName = key;
    vo::StoreInfo& world = storeInfos.at(key);
    if (!world.view) {
        world.view = rt::ClassRegistry::createAs<ui::Store>(world.def);
        if (!world.view) {
            log("world class is not a world floor", world.def);
            world.view = ui::base::BaseFloor::make<ui::Store>();
            world.view->viewWidth = world.width;
            world.view->setScrollRect(rt::Rect{0, 0, world.width, ui::Store::VIEW_HEIGHT});
        }
        world.view->setName(key);
        world.dark = rt::ClassRegistry::createAs<ui::base::DarkLayer>(world.darkDef);
        if (!world.dark) {
            log("night layer class not registered", world.darkDef);
            world.dark = std::make_shared<ui::base::DarkLayer>();
        }
    }
    double x = world.x;
    if (isBoat) x = key == "AiQinHai" ? screenWidth - world.width - MARGIN : -MARGIN;
    curStore = world.view;
    curStore->setPosition(x, 0);
    world.dark->setPosition(x, 0);
    storeDarkLayer->addChild(world.dark);
    // A boat of the world that arrives now takes the passengers aboard.
    storeLayer->addChild(curStore);
}

void GameApp::endChange() {
    darkLayer->setVisible(false);
    zhuanChang->gotoAndStop(2);
    zhuanChang->setVisible(false);
    auto promo = ui::CrossPromo::getInstance();
    if (curStore)
        promo->hideBack(false);
    else
        promo->showBack(true);
    coverLocked_ = false;
    applyInput();
    if (isBoat && curStore) curStore->doSail();
}

void GameApp::takeOut(vo::PersonPanelInfo& info, rt::DisplayObject* person) {
    auto& cur = info.cur;
    for (size_t i = 0; i < cur.size(); ++i) {
        if (cur[i].view.get() != person) continue;
        const double w = person->width();
        cur.erase(cur.begin() + static_cast<std::ptrdiff_t>(i));
        for (size_t k = i; k < cur.size(); ++k) cur[k].x -= w;
        break;
    }
    auto& others = info.others;
    for (auto it = others.begin(); it != others.end(); ++it) {
        if (it->view.get() != person) continue;
        if (it->holder && it->holder->parent()) it->holder->parent()->removeChild(it->holder.get());
        others.erase(it);
        break;
    }
}

void GameApp::boatLeftoversToRow(vo::PersonPanelInfo& info, const std::vector<rt::DisplayObjectPtr>& boatPersons) {
    auto endsInBoat = [](const rt::DisplayObject* d) {
        const std::string name = d ? d->className() : "";
        return name.size() >= 4 && name.compare(name.size() - 4, 4, "Boat") == 0;
    };
    auto& others = info.others;
    for (auto it = others.begin(); it != others.end();) {
        const bool aboard = std::find(boatPersons.begin(), boatPersons.end(), it->view) != boatPersons.end();
        auto* seat = it->holder ? it->holder->parent() : nullptr;
        if (aboard || !seat || !(endsInBoat(seat) || endsInBoat(seat->parent()))) {
            ++it;
            continue;
        }
        // The boat sailed away with the seat: the placeholder holds nobody.
        seat->removeChild(it->holder.get());
        const double x = info.cur.empty() ? 0 : info.cur.back().x;
        info.cur.push_back({it->view, x, PANEL_ROW_Y});
        it = others.erase(it);
    }
}

// --- the person panel ---

bool GameApp::handlePerson(const rt::DisplayObjectPtr& item) {
    if (!personPanel || !dynamic_cast<ui::base::Person*>(item.get())) return false;
    return personPanel->handlePerson(item);
}

void GameApp::onPanelMove(events::ExEvent& e) {
    const int* dir = e.data<int>();
    if (!dir) {
        log("PersonPanelMove without its direction; ignored");
        return;
    }
    stopWatch();
    const double target = *dir == 1 ? 0 : LIFT_Y;
    liftRemain_ = target - view->y();
    liftDir_ = *dir > 0 ? 1 : -1;
    if (lifting_) return;
    lifting_ = true;
    core::Ticker::getInstance().addListener(&GameApp::onLiftTick, this);
}

void GameApp::onLiftTick(core::TickInfo& info) {
    const double step = info.dt * LIFT_SPEED * liftDir_;
    if ((liftDir_ > 0 && step > liftRemain_) || (liftDir_ < 0 && step < liftRemain_)) {
        view->setY(view->y() + liftRemain_);
        liftRemain_ = 0;
        stopLift();
        if (view->y() < LIFTED_BELOW) startWatch();
    } else {
        liftRemain_ -= step;
        view->setY(view->y() + step);
    }
    storeLayer->setY(view->y());
}

void GameApp::stopLift() {
    if (!lifting_) return;
    lifting_ = false;
    core::Ticker::getInstance().removeListener(&GameApp::onLiftTick, this);
}

void GameApp::startWatch() {
    if (watching_) return;
    watching_ = true;
    core::Ticker::getInstance().addListener(&GameApp::onWatchTick, this);
}

void GameApp::stopWatch() {
    if (!watching_) return;
    watching_ = false;
    core::Ticker::getInstance().removeListener(&GameApp::onWatchTick, this);
}

void GameApp::onWatchTick(core::TickInfo&) {
    if (!personPanel || !personPanel->isIdle()) return;
    stopWatch();
    personPanel->closePanel();
}

// --- the shown scene ---

ui::base::BaseFloor* GameApp::currentFloor() const {
    if (curStore) return curStore.get();
    if (curFloor >= 0 && curFloor < static_cast<int>(floorVos.size())) return floorVos[curFloor]->view().get();
    return nullptr;
}

ui::base::DarkLayer* GameApp::currentDark() const {
    if (curStore) {
        auto it = storeInfos.find(storeName);
        return it != storeInfos.end() ? it->second.dark.get() : nullptr;
    }
    if (curFloor >= 0 && curFloor < static_cast<int>(floorVos.size())) return floorVos[curFloor]->dark.get();
    return nullptr;
}

double GameApp::sceneX() const {
    if (curStore) return curStore->x();
    if (curFloor >= 0 && curFloor < static_cast<int>(floorVos.size())) return floorVos[curFloor]->x();
    return -MARGIN;
}

void GameApp::moveScene(double d, bool rubberBand) {
    double lo = minX, hi = maxX;
    if (curStore) {
        auto it = storeInfos.find(storeName);
        if (it != storeInfos.end()) lo = it->second.minX, hi = it->second.maxX;
    }
    double x0 = sceneX();
    double nx;
    if (rubberBand) {
        if (x0 > -MARGIN || x0 < lo - MARGIN) d *= factor;
        nx = std::clamp(x0 + d, lo - 2 * MARGIN, hi);
    } else {
        nx = std::clamp(x0 + d, lo - MARGIN, hi - MARGIN);
    }
    setSceneX(nx);
}

void GameApp::setSceneX(double x) {
    if (curStore) {
        curStore->setX(x);
        curStore->update();
        if (auto* dark = currentDark()) {
            dark->setX(x);
            dark->update();
        }
        return;
    }
    for (auto& fv : floorVos) fv->setX(x);  // moves and updates floor and night layer
}

// --- scrolling ---

rt::EventDispatcher* GameApp::stageTarget() const {
    if (auto* s = stage()) return s;
    return vo::GameData::stage.get();
}

void GameApp::onPress(rt::Event& e) {
    if (darkLayer->visible() || isSliding) return;
    curVal = 0;
    isSliding = true;
    speed = 0;
    stopReturn();
    touchedId = MouseTouch::getTouchID(e);
    touchedPt = lastPt = globalToLocal(stagePoint(e));
    slideDir = SLIDE_X;
    core::Ticker::getInstance().addListener(&GameApp::onScrollTick, this);  // once
    auto* st = stageTarget();
    slideStage_ = st;
    MouseTouch::addEventListener(st, rt::PointerEvent::MOUSE_MOVE, this, &GameApp::onSlideMove);
    MouseTouch::addEventListener(st, rt::PointerEvent::MOUSE_UP, this, &GameApp::onSlideRelease);
}

void GameApp::onSlideMove(rt::Event& e) {
    if (darkLayer->visible()) return;
    int id = MouseTouch::getTouchID(e);
    if (id != vo::Constant::DEFAULT_TOUCHED_ID && id != touchedId) return;
    rt::Point p = globalToLocal(stagePoint(e));
    double step = p.x - lastPt.x;
    lastPt.x = p.x;
    curVal = step;
    moveScene(step, true);
}

void GameApp::onSlideRelease(rt::Event& e) {
    int id = MouseTouch::getTouchID(e);
    if (id != vo::Constant::DEFAULT_TOUCHED_ID && id != touchedId) return;
    auto* st = slideStage_.get();
    MouseTouch::removeEventListener(st, rt::PointerEvent::MOUSE_MOVE, this, &GameApp::onSlideMove);
    MouseTouch::removeEventListener(st, rt::PointerEvent::MOUSE_UP, this, &GameApp::onSlideRelease);
    isSliding = false;
    double lo = minX;
    if (curStore) {
        auto it = storeInfos.find(storeName);
        if (it != storeInfos.end()) lo = it->second.minX;
    }
    double x0 = sceneX();
    std::optional<double> target;
    if (x0 > -MARGIN)
        target = -MARGIN;
    else if (x0 < lo - MARGIN)
        target = lo - MARGIN;
    if (!target) return;  // the inertia runs on the scroll tick
    speed = 0;
    // The return alone moves the scene: a tick at speed 0 would snap it.
    core::Ticker::getInstance().removeListener(&GameApp::onScrollTick, this);
    moveObj = MoveObj{*target, x0};
    rt::TweenOptions options;
    options.ease = rt::Ease::linear();
    options.onUpdate = [this] {
        if (moveObj) setSceneX(moveObj->value);
    };
    options.onComplete = [this] { moveObj.reset(); };
    rt::Tween::to(rt::TweenTarget::fields(&*moveObj, this).field("value", &moveObj->value), RETURN_SECONDS,
                  {{"value", *target}}, options);
}

void GameApp::stopReturn() {
    if (!moveObj) return;
    rt::Tween::killTweensOf(&*moveObj);
    moveObj.reset();
}

void GameApp::onScrollTick(core::TickInfo& info) {
    if (isSliding) {
        if (info.dt > 0 && std::isfinite(curVal)) {
            curVal *= SLIDE_DECAY;
            speed = std::clamp(curVal / info.dt, -MAX_SPEED, MAX_SPEED);
        }
        return;
    }
    moveScene(speed * info.dt, false);
    speed *= FLING_DECAY;
    if (std::fabs(speed) < STOP_SPEED) {
        speed = 0;
        core::Ticker::getInstance().removeListener(&GameApp::onScrollTick, this);
    }
}

// --- drags ---

void GameApp::onDragStart(events::DragEvent& e) {
    std::shared_ptr<vo::TouchedPointItem> record = e.touchedPointItem;
    rt::DisplayObjectPtr item = record ? record->view.lock() : nullptr;
    if (!item) return;
    rt::Point p = into(*item, *dragLayer);
    if (auto* parent = item->parent())
        if (auto* floor = dynamic_cast<BaseFloor*>(parent->parent())) floor->removeItem(item.get());
    dragLayer->addChild(item);
    item->setPosition(p.x, p.y + controller::ScreenSolution::getInstance().dragOffsetY);
    dragedArr.push_back(record);
    record->touchedPoint = p;
    rt::Point grab = dragLayer->globalToLocal(record->curPoint);
    record->curPoint = {grab.x - item->x(), grab.y - item->y()};
    if (dragedArr.size() != 1) {
        // Only the first drag is told, but a person must always drop its seat
        // and rope pose when lifted, or it keeps a stale flag.
        if (dynamic_cast<ui::base::Person*>(item.get())) tell(item.get(), vo::ItemAction::DRAG_START);
        return;
    }
    auto* st = stageTarget();
    dragStage_ = st;
    MouseTouch::addEventListener(st, rt::PointerEvent::MOUSE_MOVE, this, &GameApp::onDragMove);
    MouseTouch::addEventListener(st, rt::PointerEvent::MOUSE_UP, this, &GameApp::onDragRelease);
    dragMode_ = true;
    tell(item.get(), vo::ItemAction::DRAG_START);
    dragAutoSpeed = 0;
    core::Ticker::getInstance().addListener(&GameApp::onDragTick, this);
}

void GameApp::onDragDrop(events::DragEvent& e) {
    std::shared_ptr<vo::TouchedPointItem> record = e.touchedPointItem;
    rt::DisplayObjectPtr item = record ? record->view.lock() : nullptr;
    if (!item) return;
    tell(item.get(), vo::ItemAction::DRAG_STOP);
    if (auto* floor = currentFloor()) floor->handleDrop(*record, e.lastHandler);
}

void GameApp::onDragTick(core::TickInfo& info) {
    if (dragedArr.empty()) return;
    moveScene(dragAutoSpeed * info.dt, false);
}

void GameApp::onDragMove(rt::Event& e) {
    rt::Point pt = dragLayer->globalToLocal(stagePoint(e));
    double w = EDGE_ZONE * screenWidth;
    if (w > 0 && pt.x < w)
        dragAutoSpeed = (1 - pt.x / w) * EDGE_SPEED;
    else if (w > 0 && pt.x > screenWidth - w)
        dragAutoSpeed = (1 + (pt.x - screenWidth) / w) * -EDGE_SPEED;
    else
        dragAutoSpeed = 0;

    int id = MouseTouch::getTouchID(e);
    auto it = std::find_if(dragedArr.begin(), dragedArr.end(), [id](const auto& r) { return r->touchedId == id; });
    if (it == dragedArr.end()) return;
    std::shared_ptr<vo::TouchedPointItem> record = *it;
    rt::DisplayObjectPtr item = record->view.lock();
    if (item) {
        item->setPosition(pt.x - record->curPoint.x, pt.y - record->curPoint.y);
        if (auto* floor = currentFloor()) floor->handleEnter(*record);
        tell(item.get(), vo::ItemAction::DRAG_MOVE);
    }
    auto* obj = dynamic_cast<InteractiveObj*>(item.get());
    auto* food = dynamic_cast<ui::base::FoodItem*>(item.get());
    if (food && food->isEated()) {
        removeDrag(record);
        food->doEatAndReborn();
        return;
    }
    // A frozen item finishes on its own and sends "drag_drop" when done.
    if (!item || !item->parent() || (obj && obj->isFrozed())) removeDrag(record);
}

void GameApp::onDragRelease(rt::Event& e) {
    release(MouseTouch::getTouchID(e));
}

void GameApp::release(int id) {
    std::vector<std::shared_ptr<vo::TouchedPointItem>> released;
    for (const auto& r : dragedArr)
        if (r->touchedId == id) released.push_back(r);
    for (const auto& record : released) {
        rt::DisplayObjectPtr item = record->view.lock();
        if (item) {
            tell(item.get(), vo::ItemAction::DRAG_STOP);
            if (!handlePerson(item))
                if (auto* floor = currentFloor()) floor->handleDrop(*record);
            tell(item.get(), vo::ItemAction::HANDLED);
        }
        dragedArr.erase(std::remove(dragedArr.begin(), dragedArr.end(), record), dragedArr.end());
    }
    if (dragedArr.empty()) endDragMode();
}

void GameApp::releaseAllDrag() {
    while (!dragedArr.empty()) {
        size_t before = dragedArr.size();
        release(dragedArr.front()->touchedId);
        if (dragedArr.size() == before) dragedArr.erase(dragedArr.begin());  // never loop on a stuck record
    }
    endDragMode();
}

void GameApp::removeDrag(const std::shared_ptr<vo::TouchedPointItem>& record) {
    dragedArr.erase(std::remove(dragedArr.begin(), dragedArr.end(), record), dragedArr.end());
    if (dragedArr.empty()) endDragMode();
}

void GameApp::endDragMode() {
    if (!dragMode_) return;
    dragMode_ = false;
    auto* st = dragStage_.get();
    MouseTouch::removeEventListener(st, rt::PointerEvent::MOUSE_MOVE, this, &GameApp::onDragMove);
    MouseTouch::removeEventListener(st, rt::PointerEvent::MOUSE_UP, this, &GameApp::onDragRelease);
    core::Ticker::getInstance().removeListener(&GameApp::onDragTick, this);
    dragAutoSpeed = 0;
}
