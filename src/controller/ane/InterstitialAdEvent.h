#pragma once
#include "rt/events/Event.h"

namespace controller::ane {

// An interstitial has closed or could not be shown.
class InterstitialAdEvent : public rt::Event {
public:
    static constexpr const char* AD_COMPLETE = "interstitial_complete";
    InterstitialAdEvent(std::string type, bool adShowed) : rt::Event(std::move(type)), adShowed(adShowed) {}
    std::unique_ptr<rt::Event> clone() const override { return std::make_unique<InterstitialAdEvent>(*this); }
    bool adShowed;
};

}  // namespace controller::ane
