#pragma once
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "rt/core/Object.h"

namespace controller {

// The ad flow: the start-up gate (splash), the idle clock and interstitials.
// The desktop has no ad extension, so no run shows ads: the gate opens at
// once and every interstitial completes at once, inside the request.
class GDTController : public rt::Object {
public:
    using Callback = std::function<void()>;

    static GDTController& getInstance();

    // Calls back once the splash has ended, here at once.
    void init(const std::optional<nlohmann::json>& config, Callback callback, rt::Object* thisObj);
    // Starts the idle clock; only the first call counts.
    void startTick();
    // Completes when the ad closes, here at once; a later request replaces a
    // waiting callback. No callback: the caller carries on by itself.
    void showInterstitial(Callback callback = {}, rt::Object* thisObj = nullptr);

    bool canShowAds() const { return canShowAds_; }
    bool isShowing() const { return isShowing_; }
    bool tickStarted() const { return tickStarted_; }
    // Millisecond clock at the last completed interstitial request.
    uint32_t lastShowTime() const { return lastShowTime_; }

private:
    GDTController();
    void complete();

    bool canShowAds_ = false;
    bool isShowing_ = false;
    bool tickStarted_ = false;
    uint32_t lastShowTime_ = 0;
    Callback waiting_;
    rt::Weak<rt::Object> waitingObj_;
    bool waitingHasObj_ = false;
};

}  // namespace controller
