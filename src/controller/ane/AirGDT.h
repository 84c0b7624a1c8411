#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "rt/events/EventDispatcher.h"
#include "rt/ext/Extension.h"

namespace controller::ane {

// The gateway to the ad network's native extension (Android only): method
// calls become named calls on the extension's context, and its status
// reports become SplashAdEvent, InterstitialAdEvent, VideoAdEvent,
// NativeAdEvent and BannerAdEvent dispatched on this object, between frames.
// Without a context (the desktop has none) every call does nothing and every
// query gives false.
class AirGDT : public rt::EventDispatcher {
public:
    static constexpr const char* EXTENSION_ID = "com.brightquarry.ane.AirGDT";

    // The stored instance; without one a new object, stored only when its
    // context could be made (so the next call tries again).
    static std::shared_ptr<AirGDT> getInstance();
    // Throws std::logic_error while an instance is stored.
    AirGDT();
    ~AirGDT() override;

    // The device's manufacturer names Android.
    static bool isSupported();
    static bool isIOS();

    // "init" with the configuration text: the default keys overlaid by every
    // key of config (an object; anything else leaves the defaults).
    void init(const nlohmann::json& config);
    void showInterstitial(bool asPopup = false);
    void makeToast(const std::string& message, int length = 1);
    void share2Wechat();
    void showVideo();
    void initAds();
    void hideBanner(bool b);
    void showNative();
    void setBannerPosition(int position);
    bool isInterstitialReady();
    bool isVideoReady();

    bool logEnabled = true;

    // The text "init" sends for config.
    static std::string initText(const nlohmann::json& config);
    bool hasContext() const { return context_ != nullptr; }

    // Forgets the stored instance: the next getInstance starts anew (tests).
    static void resetInstance();

private:
    nlohmann::json call(const std::string& name, std::vector<nlohmann::json> args = {});
    void onStatus(rt::Event& event);
    void handleAds(const std::string& level);
    void debug(const std::string& message) const;

    rt::ExtensionPtr context_;
    rt::ListenerId statusListener_ = 0;
};

}  // namespace controller::ane
