#pragma once
#include "controller/AdmobData.h"
#include "rt/events/EventDispatcher.h"

namespace controller {

// The second mobile-ads controller. It is bound to no ad extension, so it
// stays inert: init only picks the identifier row of the system.
class AdmobController : public rt::EventDispatcher {
public:
    static AdmobController& getInstance();

    void init();
    // Called by the cartoon section; nothing to hide.
    void hideBanner() {}
    void showBanner() {}
    void showInterstitial() {}

    // The row init picked; empty before.
    const AdmobIds& ids() const { return ids_; }

private:
    AdmobController();
    AdmobIds ids_;
};

}  // namespace controller
