#pragma once
#include "rt/events/Event.h"

namespace controller::ane {

// A banner is showing: its height for the given screen width.
class BannerAdEvent : public rt::Event {
public:
    static constexpr const char* BANNER_RECEIVED = "banner received";
    BannerAdEvent(std::string type, int screenWidth, int adHeight)
        : rt::Event(std::move(type)), screenWidth(screenWidth), adHeight(adHeight) {}
    std::unique_ptr<rt::Event> clone() const override { return std::make_unique<BannerAdEvent>(*this); }
    int screenWidth;
    int adHeight;
};

}  // namespace controller::ane
