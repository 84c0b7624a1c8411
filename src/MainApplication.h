#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "IActivity.h"
#include "core/MessageData.h"
#include "core/TickInfo.h"
#include "rt/display/Container.h"
#include "rt/timeline/MovieClip.h"

class GameApp;
class MaskController;

// The document clip the runtime creates at launch: runs the start-up
// sequence, shows the loading and start screens, fades into the game
// activity, hands every frame-clock tick to the current activity and pauses
// it while the app is in the background.
class MainApplication : public rt::MovieClip {
public:
    static constexpr const char* BUNDLE_ID = "com.vornaska.apps.lumbreljorvel";
    static constexpr int64_t APP_STORE_ID = 1478294315;  // the numeric store id for the rate prompt
    static constexpr const char* CHANNEL = "vivo";
    static constexpr double DESIGN_W = 1920, DESIGN_H = 1080;

    MainApplication();

    // Null until the start screen shows.
    IActivity* currentActivity() const { return current_; }
    rt::Sprite* screenContainer() const { return screenContainer_.get(); }
    GameApp* game() const { return game_.get(); }
    bool splashDone() const { return splashDone_; }

private:
    void onAddedToStage(rt::Event& event);
    void startUp();
    void onAdConfig(const std::optional<nlohmann::json>& config);
    void onSplashComplete();
    void onStageResize(rt::Event& event);
    void onActivate(rt::Event& event);
    void onDeactivate(rt::Event& event);
    void onLoadCompleted(rt::Event& event);
    void onStartComplete(rt::Event& event);
    void onMaskComplete(rt::Event& event);
    void onBack2Main(rt::Event& event);
    void onGoGame(rt::Event& event);
    void onClickEffect(rt::Event& event);
    void onTick(core::TickInfo& info);
    void showStartScene();
    void setCurrent(std::shared_ptr<rt::DisplayObject> view, IActivity* activity);

    bool started_ = false;
    bool splashDone_ = false;
    std::shared_ptr<rt::Sprite> screenContainer_;
    // The current activity and the view that implements it.
    std::shared_ptr<rt::DisplayObject> currentView_;
    IActivity* current_ = nullptr;
    std::shared_ptr<GameApp> game_;
    std::shared_ptr<MaskController> mask_;
};
