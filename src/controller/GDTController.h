#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "core/TickInfo.h"
#include "rt/core/Object.h"
#include "rt/device/Dialog.h"
#include "rt/events/EventDispatcher.h"

namespace controller {
namespace ane {
class AirGDT;
}

// The ad flow. The start-up gate decides once per run whether ads may show
// (Android only, with a configuration, after the configuration's number of
// ad-free first launches counted in the stored record "limits"), starts the
// splash through the extension and lets start-up go on when it is over.
// Then it shows interstitials on request, after more than 8,000 ms without
// a touch and on return from more than 1,000 ms in the background, and on
// Android opens the exit dialog on the back key.
class GDTController : public rt::Object {
public:
    using Callback = std::function<void()>;

    static constexpr const char* LIMITS_RECORD = "limits";
    static constexpr int IDLE_MS = 8000;
    static constexpr int AWAY_MS = 1000;
    // A splash that never reports ends the splash phase after this much
    // frame-clock time, as if it had closed.
    static constexpr uint32_t SPLASH_GUARD_MS = 15000;

    static GDTController& getInstance();
    // A new run for tests: the next getInstance builds a fresh controller.
    static void resetInstance();
    ~GDTController() override;

    // The start-up gate: calls back exactly once, with no arguments, when
    // start-up may go on.
    void init(const std::optional<nlohmann::json>& config, Callback callback, rt::Object* thisObj);
    // Starts the idle clock; only the first call of the run counts.
    void startTick();
    // Calls back when the ad has closed, or before returning where none is
    // shown. A request while one waits calls the waiting callback at once.
    void showInterstitial(Callback callback = {}, rt::Object* thisObj = nullptr);
    void showNative(Callback callback = {}, rt::Object* thisObj = nullptr);
    void hideBanner(bool flag);
    // While held (a cartoon section open) the idle clock neither counts nor
    // shows an interstitial; letting go starts the count again from 0.
    void holdIdle(bool hold);
    bool idleHeld() const { return idleHeld_; }
    void changeBannerPosition(int position);

    bool canShowAds() const { return can_; }
    bool isSplashComplete() const { return isSplashComplete_; }
    bool isShowing() const { return isAdShowed_; }
    bool isActive() const { return isActive_; }
    bool tickStarted() const { return isTickStarted_; }
    int idleTimes() const { return idleTimes_; }
    // Millisecond clock at the last interstitial request.
    uint32_t lastShowTime() const { return lastShowTime_; }
    // Interstitial requests so far, the idle and return ones included.
    int requestCount() const { return requestCount_; }

private:
    struct Pending {
        Callback fn;
        rt::Weak<rt::Object> obj;
        bool hasObj = false;
        explicit operator bool() const { return bool(fn); }
        void call();
    };

    GDTController();
    void endSplash();
    void endInterstitial();
    bool countLaunch(double limits);
    void onSplashComplete(rt::Event&);
    void onInterstitialComplete(rt::Event&);
    void onNativeComplete(rt::Event&);
    void onGuardTick(core::TickInfo& info);
    void onTouch(rt::Event&);
    void onStageFrame(rt::Event&);
    void onActivate(rt::Event&);
    void onDeactivate(rt::Event&);
    void onKeyDown(rt::Event& event);

    bool isSplashComplete_ = false;
    bool isAdShowed_ = false;
    bool isActive_ = true;
    bool isTickStarted_ = false;
    uint32_t lastActiveStamp_ = 0;
    int idleTimes_ = 0;
    bool idleHeld_ = false;
    uint32_t lastStamp_ = 0;
    bool awayForAd_ = false;
    Pending splashCallback_;
    bool can_ = false;
    Pending nativeCallback_;
    Pending interstitialCallback_;

    uint32_t splashWaited_ = 0;
    uint32_t lastShowTime_ = 0;
    int requestCount_ = 0;
    std::shared_ptr<ane::AirGDT> gdt_;
    std::vector<rt::ListenerId> gdtListeners_;
    rt::Weak<rt::EventDispatcher> stage_;
    std::vector<rt::AlertPtr> exitDialogs_;
};

}  // namespace controller
