/*
 * Takes the player from the intro clip to the start of the game. The constructor hooks the clip's
 * last frame, onStart sets it playing, and reaching that frame arms the play button. A click then
 * leads through the interstitial to onInterstitialDone, which announces the end of the screen. The
 * resize listener lives from being added to the stage until onStop.
 */
#include "StartScene.h"

#include "LogApp.h"
#include "MouseTouch.h"
#include "controller/GDTController.h"
#include "controller/MoviesController.h"
#include "controller/RateController.h"
#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "events/ExEvent.h"
#include "rt/input/PointerEvent.h"
#include "ui/CrossPromo.h"
#include "vo/GameData.h"

StartScene::StartScene() : IClipActivity("StartScene") {
    stop();
    ani_ = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("ani"));
    if (ani_) {
        ani_->stop();
        btnPlay_ = ani_->getChildByName("btnPlay");
        btnMovie_ = ani_->getChildByName("btnMovie");
        ani_->addFrameScript(ani_->totalFrames(), [this] { onIntroEnd(); });
    } else {
        log("no intro clip ani");
    }
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &StartScene::onAdded);
}

void StartScene::onAdded(rt::Event&) {
    controller::ScreenSolution::getInstance().addListener(&StartScene::onResize, this);
    layout();
}

void StartScene::onResize(core::MessageData&) {
    layout();
}

void StartScene::layout() {
    auto& screen = controller::ScreenSolution::getInstance();
    // The art is 1920 by 1080. A screen of 1200 by 540 gives scale 0.5 and x (1200 - 960) / 2 =
    // 120; one 900 wide gives x -30, so both sides are cut equally.
    double s = screen.curH / 1080;
    setScale(s);
    setPosition((screen.curW - 1920 * s) / 2, 0);
}

void StartScene::onStart(const std::any& data) {
    IClipActivity::onStart(data);
    // A clip already past its first frame is left where it is, so another start does not replay
    // the intro.
    if (ani_ && ani_->currentFrame() == 1) ani_->play();
    controller::MoviesController::getInstance().showNewVideoMessage();
    controller::sound::SoundCtrller::getInstance().showMusic("BG_START");
}

void StartScene::onStop() {
    IClipActivity::onStop();
    controller::ScreenSolution::getInstance().removeListener(&StartScene::onResize, this);
}

void StartScene::onIntroEnd() {
    if (ani_) ani_->stop();
    if (vo::GameData::playCount == 2) controller::RateController::getInstance().show();
    controller::GDTController::getInstance().startTick();
    controller::MoviesController::getInstance().bindVideoBtn(btnMovie_);
    // The flag is never cleared, so reaching the last frame again neither doubles the click
    // listener nor rearms a button that has been used.
    if (btnPlay_ && !playEnabled_) {
        playEnabled_ = true;
        MouseTouch::addEventListener(btnPlay_.get(), rt::PointerEvent::CLICK, this, &StartScene::onPlayClick);
    }
}

void StartScene::onPlayClick(rt::Event&) {
    // The button answers once.
    MouseTouch::removeEventListener(btnPlay_.get(), rt::PointerEvent::CLICK, this, &StartScene::onPlayClick);
    auto& movies = controller::MoviesController::getInstance();
    movies.stopShowNewVideo();
    // The movie button is released before the ad is asked for, because the completion may already
    // leave this screen.
    movies.unbindVideoBtn();
    // Without an ad the completion runs inside this call, before the sound.
    controller::GDTController::getInstance().showInterstitial([this] { onInterstitialDone(); }, this);
    controller::sound::SoundCtrller::getInstance().showFx("FX_PLAY_BTN");
    LogApp::getInstance().logEvent("开始按钮");
}

void StartScene::onInterstitialDone() {
    // Set before the event goes out, so its listeners find the promo already switched to the game.
    ui::CrossPromo::getInstance()->setAsGame(true);
    dispatchEvent(events::ExEvent(START_COMPLETE, {}, true));
}
