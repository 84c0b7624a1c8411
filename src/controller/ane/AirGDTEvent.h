/*
 * Declares an event that carries nothing beyond its type string, along with four names for that
 * type; unlike BannerAdEvent, it adds no fields and does not override clone.
 */
#pragma once
#include "rt/events/Event.h"

namespace controller::ane {

// The extension's general event names; nothing dispatches them.
class AirGDTEvent : public rt::Event {
public:
    static constexpr const char* AD_EVENT = "GDTEvent";
    static constexpr const char* INTERSTITIAL_LOADED = "InterstitialLoaded";
    static constexpr const char* INTERSTITIAL_DISMISSED = "InterstitialDismissed";
    static constexpr const char* INTERSTITIAL_FAILED = "InterstitialFailed";
    explicit AirGDTEvent(std::string type) : rt::Event(std::move(type)) {}
};

}  // namespace controller::ane
