#include "GameApp.h"

#include <string>

#include "controller/ScreenSolution.h"

namespace {
constexpr double kDesignW = 1920, kDesignH = 1080;
}

std::shared_ptr<GameApp> GameApp::getInstance() {
    // Lives for the run; never destroyed, so exit order cannot matter.
    static auto* instance = new std::shared_ptr<GameApp>(new GameApp());
    return *instance;
}

GameApp::GameApp() : IClipActivity("GameApp") {
    stop();
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &GameApp::onAdded);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &GameApp::onRemoved);
}

void GameApp::onAdded(rt::Event&) {
    if (!built_) build();
    controller::ScreenSolution::getInstance().addListener(&GameApp::onResize, this);
    layout();
}

void GameApp::onRemoved(rt::Event&) {
    controller::ScreenSolution::getInstance().removeListener(&GameApp::onResize, this);
}

void GameApp::onResize(core::MessageData&) {
    layout();
}

void GameApp::build() {
    built_ = true;
    // The art says what this scene is; the status line shows how it runs.
    status_ = std::make_shared<rt::TextField>();
    status_->setName("status");
    status_->setSize(32);
    status_->setColor(0x5d4037);
    status_->setAlign(rt::TextAlign::Center);
    status_->setWordWrap(false);
    status_->setBox({0, 0, kDesignW, 50});
    status_->setPosition(0, 630);  // below the art's label
    status_->setMouseEnabled(false);
    addChild(status_);
    showStatus();
}

void GameApp::layout() {
    auto& screen = controller::ScreenSolution::getInstance();
    double s = screen.curH / kDesignH;
    setScale(s);
    setPosition((screen.curW - kDesignW * s) / 2, 0);
}

void GameApp::onStart(const std::any& data) {
    IClipActivity::onStart(data);
    showStatus();
}

void GameApp::onStop() {
    IClipActivity::onStop();
    showStatus();
}

void GameApp::onPause() {
    IClipActivity::onPause();
    showStatus();
}

void GameApp::onResume() {
    IClipActivity::onResume();
    showStatus();
}

void GameApp::onTick(core::TickInfo& info) {
    ++ticks_;
    lastDt_ = info.dt;
    showStatus();
}

void GameApp::destroy() {
    log("destroy");
}

void GameApp::showStatus() {
    if (!status_) return;
    status_->setText("state " + std::to_string(state) + ", ticks " + std::to_string(ticks_) + ", last dt " +
                     std::to_string(lastDt_));
}
