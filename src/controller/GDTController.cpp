#include "controller/GDTController.h"

#include "log.h"
#include "rt/time/Clock.h"

namespace controller {

GDTController& GDTController::getInstance() {
    static GDTController* instance = new GDTController();  // lives for the run
    return *instance;
}

GDTController::GDTController() {
    setClassName("controller.GDTController");
}

void GDTController::init(const std::optional<nlohmann::json>&, Callback callback, rt::Object* thisObj) {
    // Without the ad extension this run shows no ads, whatever the configuration.
    canShowAds_ = false;
    log(this, "no ad extension, no splash");
    (void)thisObj;  // the caller is alive: the call comes back inside init
    if (callback) callback();
}

void GDTController::startTick() {
    if (tickStarted_) return;
    tickStarted_ = true;
    // The idle clock would ask for interstitials, which complete at once
    // without the extension; there is nothing for it to do.
}

void GDTController::showInterstitial(Callback callback, rt::Object* thisObj) {
    waiting_ = std::move(callback);
    waitingObj_ = thisObj;
    waitingHasObj_ = thisObj != nullptr;
    // No extension: complete inside the request.
    complete();
}

void GDTController::complete() {
    isShowing_ = false;
    lastShowTime_ = rt::nowMs();
    auto callback = std::move(waiting_);
    waiting_ = nullptr;
    if (callback && (!waitingHasObj_ || waitingObj_.get())) callback();
}

}  // namespace controller
