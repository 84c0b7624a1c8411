#pragma once
#include "rt/events/Event.h"

namespace controller::ane {

// The splash ad is over: shown and closed, skipped or failed.
class SplashAdEvent : public rt::Event {
public:
    static constexpr const char* AD_COMPLETE = "splash_complete";
    explicit SplashAdEvent(std::string type) : rt::Event(std::move(type)) {}
    std::unique_ptr<rt::Event> clone() const override { return std::make_unique<SplashAdEvent>(*this); }
};

}  // namespace controller::ane
