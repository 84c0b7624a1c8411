/*
 * Runs the app as a chain of callbacks. Joining the stage leads to startUp(), whose config request
 * leads to onAdConfig() and then onSplashComplete(), which builds the display layers and shows the
 * loading view; its completion event brings up the start scene. After that, events switch between
 * the start scene and the game inside screenContainer_, with mask_ set only during the fade. The
 * activity in current_ receives the ticks, pauses and resumes.
 */
#include "MainApplication.h"

#include "CartoonSwitch.h"
#include "GDTConfig.h"
#include "GameApp.h"
#include "Loading.h"
#include "LoadingAnimation.h"
#include "LogApp.h"
#include "MaskDark.h"
#include "MouseTouch.h"
#include "StartScene.h"
#include "controller/ExternalResManager.h"
#include "controller/GDTController.h"
#include "controller/RateController.h"
#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "controller/sound/SoundHintController.h"
#include "core/Ticker.h"
#include "events/ExEvent.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "rt/assets/Packages.h"
#include "rt/display/Stage.h"
#include "ui/CrossPromo.h"
#include "ui/ExplorerWrapper.h"
#include "ui/KelvoAds.h"
#include "ui/Lumbrel.h"
#include "ui/RewardsCollection.h"
#include "vo/GameData.h"

namespace {

constexpr const char* kBack2Main = "Back2Main";
constexpr const char* kGoGame = "GoGame";
constexpr const char* kClickEffect = "CLICK_EFFECT";
constexpr const char* kClickEffectTemplate = "TPL_CLICK_EFFECT";

}  // namespace

MainApplication::MainApplication() : rt::MovieClip("MainApplication") {
    setClassName("MainApplication");
    // The launch screen on frame 1 shows until the splash has completed.
    stop();
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &MainApplication::onAddedToStage);
}

void MainApplication::onAddedToStage(rt::Event&) {
    startUp();
}

void MainApplication::startUp() {
    rt::Stage* stage = this->stage();
    // The clip can join the stage more than once, but the services below are to be initialised a
    // single time.
    if (started_ || !stage) return;
    started_ = true;
    // First, because it decides whether listeners get mouse or touch names; one added earlier
    // would wait for mouse events even on a touch device.
    MouseTouch::init();
    // Nothing waits for the sounds' package; a failed load goes unreported.
    rt::Packages::load("sound");
    // The runtime's stage is always unscaled and aligned top-left.
    vo::GameData::init();
    vo::GameData::stage = stage;
    LogApp::getInstance().init();
    controller::RateController::getInstance().init(APP_STORE_ID, BUNDLE_ID);
    core::Ticker::getInstance().init(*this);
    controller::ScreenSolution::getInstance().init(DESIGN_W, DESIGN_H);
    // The answer may arrive after this clip is gone; the weak reference then turns the callback
    // into a no-op.
    rt::Weak<MainApplication> self(this);
    GDTConfig::getInstance().init(
        [self](const std::optional<nlohmann::json>& config) {
            if (auto* app = self.get()) app->onAdConfig(config);
        },
        this);
}

void MainApplication::onAdConfig(const std::optional<nlohmann::json>& config) {
    rt::Weak<MainApplication> self(this);
    controller::GDTController::getInstance().init(
        config,
        [self] {
            if (auto* app = self.get()) app->onSplashComplete();
        },
        this);
}

void MainApplication::onSplashComplete() {
    rt::Stage* stage = this->stage();
    // A second completion would build the layers and listeners again, so only the first one that
    // finds a stage counts.
    if (splashDone_ || !stage) return;
    splashDone_ = true;
    gotoAndStop(2);
    stage->addEventListener(rt::Event::ACTIVATE, this, &MainApplication::onActivate);
    stage->addEventListener(rt::Event::DEACTIVATE, this, &MainApplication::onDeactivate);
    screenContainer_ = std::make_shared<rt::Sprite>();
    screenContainer_->setName("screenContainer");
    // Added first, so the layers added later, such as CrossPromo, lie above the scenes.
    addChild(screenContainer_);
    controller::sound::SoundHintController::getInstance().init(stage);
    addEventListener(LoadingAnimation::LOAD_COMPLETED, this, &MainApplication::onLoadCompleted);
    addChild(ui::CrossPromo::getInstance());
    ui::Lumbrel::getInstance()->init(ui::Lumbrel::ID_JORVEL, CHANNEL);
    controller::ExternalResManager::getInstance().init(*this);
    // The first fit comes before the loading view is added, because Loading reads scale and
    // offsets as soon as it is on the stage.
    controller::ScreenSolution::getInstance().update(stage->stageWidth(), stage->stageHeight());
    stage->addEventListener(rt::Event::RESIZE, this, &MainApplication::onStageResize);
    auto loading = std::make_shared<Loading>();
    loading->setName("loading");
    screenContainer_->addChild(loading);
    addChild(ui::Lumbrel::getInstance());
    addChild(ui::KelvoAds::getInstance());
    addChild(ui::ExplorerWrapper::getInstance());
    CartoonSwitch::getInstance().start(screenContainer_.get(), CartoonSwitch::enabledByEnvironment());
}

void MainApplication::onStageResize(rt::Event&) {
    if (rt::Stage* stage = this->stage())
        controller::ScreenSolution::getInstance().update(stage->stageWidth(), stage->stageHeight());
}

void MainApplication::onActivate(rt::Event&) {
    // Sound and clock come back before the activity resumes, so it does not resume into a stopped
    // clock.
    controller::sound::SoundCtrller::getInstance().autoMute(false);
    core::Ticker::getInstance().setPaused(false);
    controller::sound::SoundHintController::getInstance().reactive();
    if (current_) current_->onResume();
    setSoundVolume(1);
}

void MainApplication::onDeactivate(rt::Event&) {
    // The activity pauses while the clock still runs; current_ is null if the app goes to the
    // background during loading.
    if (current_) current_->onPause();
    controller::sound::SoundCtrller::getInstance().autoMute(true);
    core::Ticker::getInstance().setPaused(true);
    setSoundVolume(0);
}

void MainApplication::onLoadCompleted(rt::Event&) {
    ui::CrossPromo::getInstance()->setVisible(true);
    // Takes out the loading view, which drops its ScreenSolution listener as it leaves the stage.
    screenContainer_->removeChildren();
    addEventListener(kBack2Main, this, &MainApplication::onBack2Main);
    addEventListener(StartScene::START_COMPLETE, this, &MainApplication::onStartComplete);
    addEventListener(kGoGame, this, &MainApplication::onGoGame);
    addEventListener(kClickEffect, this, &MainApplication::onClickEffect);
    addChild(ui::RewardsCollection::getInstance());
    showStartScene();
    core::Ticker::getInstance().addListener(&MainApplication::onTick, this);
}

void MainApplication::onTick(core::TickInfo& info) {
    if (current_) current_->onTick(info);
}

// Both arguments name the same object: view keeps it alive, activity is the raw interface pointer
// into it. Passing different objects could leave current_ dangling.
void MainApplication::setCurrent(std::shared_ptr<rt::DisplayObject> view, IActivity* activity) {
    currentView_ = std::move(view);
    current_ = activity;
}

void MainApplication::onStartComplete(rt::Event&) {
    if (!screenContainer_ || screenContainer_->numChildren() == 0) return;
    auto leaving = screenContainer_->getChildAt(0);
    if (current_) current_->onStop();
    auto game = GameApp::getInstance();
    game->setName("gameApp");
    setCurrent(game, game.get());
    // Below the start screen, unseen until the fade has darkened the screen;
    // it builds itself on its first arrival and paints its scene meanwhile.
    game->setVisible(false);
    // The game takes index 0 and pushes the start scene to 1; the mask container then goes on top
    // as 2. It is gone again when MASK_COMPLETE arrives, so onMaskComplete() removes the start
    // scene at index 1.
    screenContainer_->addChildAt(game, 0);
    // The leaving view must still have its parent here, since the mask finds its place through it.
    mask_ = std::make_shared<MaskDark>(leaving, game);
    mask_->addEventListener(MaskController::MASK_COMPLETE, this, &MainApplication::onMaskComplete);
    mask_->start();
    game_ = game;
}

void MainApplication::onMaskComplete(rt::Event&) {
    ui::CrossPromo::getInstance()->setAsGame(true);
    if (mask_) {
        mask_->removeEventListener(MaskController::MASK_COMPLETE, this, &MainApplication::onMaskComplete);
        mask_->destroy();
        mask_.reset();  // the transition keeps itself alive until its dispatch returns
    }
    if (screenContainer_ && screenContainer_->numChildren() > 1) screenContainer_->removeChildAt(1);
    // The game is already current and gets ticks during the fade, but it starts only once the fade
    // is over.
    if (current_) current_->onStart();
}

void MainApplication::onBack2Main(rt::Event&) {
    if (game_) game_->destroy();
    controller::sound::SoundHintController::getInstance().clear();
    controller::sound::SoundCtrller::getInstance().stopAllFxs();
    if (screenContainer_ && screenContainer_->numChildren() > 0) screenContainer_->removeChildAt(0);
    game_.reset();
    ui::CrossPromo::getInstance()->setAsGame(false);
    showStartScene();
}

void MainApplication::showStartScene() {
    auto start = std::make_shared<StartScene>();
    start->setName("startScene");
    screenContainer_->addChild(start);
    start->onStart();
    setCurrent(start, start.get());
}

void MainApplication::onGoGame(rt::Event&) {
    // The sibling map sends it when the child picks this app; it closes itself.
}

void MainApplication::onClickEffect(rt::Event& event) {
    auto* ex = dynamic_cast<events::ExEvent*>(&event);
    const rt::Point* pt = ex ? ex->data<rt::Point>() : nullptr;
    if (!pt) {
        log(this, "CLICK_EFFECT without a point");
        return;
    }
    auto effect = rt::instantiateSymbol(kClickEffectTemplate);
    if (!effect) return;
    double s = controller::ScreenSolution::getInstance().scale;
    addChild(effect);
    // The point comes in stage coordinates and the effect is a child of this clip, so it is
    // converted.
    rt::Point at = globalToLocal(*pt);
    effect->setPosition(at.x, at.y);
    effect->setScale(s);
    // The effect lies on top and would otherwise catch the next tap; a container's children need
    // switching off separately.
    effect->setMouseEnabled(false);
    if (auto* box = dynamic_cast<rt::Container*>(effect.get())) box->setMouseChildren(false);
    rt::Weak<rt::DisplayObject> weak(effect.get());
    rt::TweenOptions options;
    options.onComplete = [weak] {
        if (auto* e = weak.get())
            if (auto* parent = e->parent()) parent->removeChild(e);
    };
    // At a screen scale of 0.5 the effect grows from 0.5 to 0.6 while it fades to 0.2, then the
    // callback removes it.
    rt::Tween::to(effect, 0.8, {{"scaleX", 1.2 * s}, {"scaleY", 1.2 * s}, {"alpha", 0.2}}, options);
}
