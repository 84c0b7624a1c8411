/*
 * Forwards calls to a native extension and turns its status reports into typed ad events. Outgoing
 * methods pass through call, which yields a null JSON value when there is no platform support or
 * no context. Reports come in at onStatus, which logs their text and gives those with code "ads"
 * to handleAds, where type and action choose the event. The constructor and getInstance share the
 * pointer behind stored(), and that decides whether a new object may be made.
 */
#include "controller/ane/AirGDT.h"

#include <stdexcept>

#include "controller/ane/BannerAdEvent.h"
#include "controller/ane/InterstitialAdEvent.h"
#include "controller/ane/NativeAdEvent.h"
#include "controller/ane/SplashAdEvent.h"
#include "controller/ane/VideoAdEvent.h"
#include "log.h"
#include "rt/net/Json.h"
#include "vo/GameData.h"

namespace controller::ane {
namespace {

std::shared_ptr<AirGDT>& stored() {
    static std::shared_ptr<AirGDT> instance;
    return instance;
}

// A field read as text; anything but a JSON string is absent.
std::string textField(const nlohmann::json& report, const char* key) {
    auto it = report.find(key);
    return it != report.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int intField(const nlohmann::json& report, const char* key) {
    auto it = report.find(key);
    if (it == report.end() || !it->is_number()) return 0;
    double v = it->get<double>();
    return v > 2147483647.0 ? 2147483647 : v < -2147483648.0 ? -2147483647 - 1 : static_cast<int>(v);
}

// Keeps the field's JSON type; a missing field becomes null.
nlohmann::json anyField(const nlohmann::json& report, const char* key) {
    auto it = report.find(key);
    return it == report.end() ? nlohmann::json() : *it;
}

}  // namespace

std::shared_ptr<AirGDT> AirGDT::getInstance() {
    if (stored()) return stored();
    auto made = std::make_shared<AirGDT>();
    // Stored only with a context, so that a later call tries again.
    if (made->hasContext()) stored() = made;
    return made;
}

void AirGDT::resetInstance() {
    stored().reset();
}

AirGDT::AirGDT() {
    setClassName("AirGDT");
    // Checked before the context is created, so a refused second object leaves no context behind.
    // getInstance passes this check because it stores the object only after construction.
    if (stored()) throw std::logic_error("This is a singleton, use getInstance() instead.");
    context_ = rt::Extensions::instance().create(EXTENSION_ID);
    if (!context_) {
        debug("Error - Extension context is null. Please check if extension.xml is set up correctly.");
        return;
    }
    statusListener_ = context_->listen(
        rt::ExtensionStatusEvent::STATUS, [this](rt::Event& e) { onStatus(e); }, this);
}

AirGDT::~AirGDT() {
    // The listener captures this, so it has to go before the object does, in case the context
    // lives on elsewhere.
    if (context_ && statusListener_) context_->unlisten(statusListener_);
}

bool AirGDT::isSupported() {
    return vo::GameData::isAndroid();
}

bool AirGDT::isIOS() {
    return vo::GameData::isIOS();
}

std::string AirGDT::initText(const nlohmann::json& config) {
    nlohmann::json text = {{"appId", ""},   {"splashId", ""}, {"bannerId", ""}, {"bannerPosition", 2},
                           {"interstitialId", ""}, {"videoId", ""}, {"nativeId", ""}};
    // Keys in config replace the defaults and unknown ones are added: {"bannerId": "b1"} changes
    // that id and leaves bannerPosition at 2.
    if (config.is_object())
        for (auto& [key, value] : config.items()) text[key] = value;
    return rt::Json::dump(text);
}

nlohmann::json AirGDT::call(const std::string& name, std::vector<nlohmann::json> args) {
    if (!isSupported() || !context_) return nlohmann::json();
    return context_->call(name, args);
}

void AirGDT::init(const nlohmann::json& config) {
    // The same test as in call, made early so the text is not built for a call that would be
    // dropped.
    if (!isSupported() || !context_) return;
    call("init", {initText(config)});
}

// The string is the name the extension is called by, so it must stay as it is even if the method
// is renamed.
void AirGDT::showInterstitial(bool asPopup) {
    call("showInterstitial", {asPopup});
}
void AirGDT::makeToast(const std::string& message, int length) {
    call("makeToast", {message, length});
}
void AirGDT::share2Wechat() {
    call("share2Wechat");
}
void AirGDT::showVideo() {
    call("showVideo");
}
void AirGDT::initAds() {
    call("initAds");
}
void AirGDT::hideBanner(bool b) {
    call("hideBanner", {b});
}
void AirGDT::showNative() {
    call("showNative");
}
void AirGDT::setBannerPosition(int position) {
    call("setBannerPosition", {position});
}
bool AirGDT::isInterstitialReady() {
    // The result may be null or of another type, on which get<bool> would throw, so the type is
    // tested first.
    auto r = call("isInterstitialReady");
    return r.is_boolean() && r.get<bool>();
}
bool AirGDT::isVideoReady() {
    auto r = call("isVideoReady");
    return r.is_boolean() && r.get<bool>();
}

void AirGDT::debug(const std::string& message) const {
    if (logEnabled) log("AirGDT", message);
}

void AirGDT::onStatus(rt::Event& event) {
    auto* status = dynamic_cast<rt::ExtensionStatusEvent*>(&event);
    if (!status) return;
    debug(status->level);
    if (status->code == "ads") handleAds(status->level);
    // "log" is for the trace only; other codes carry nothing for the app.
}

void AirGDT::handleAds(const std::string& level) {
    auto parsed = rt::Json::parse(level, 64 * 1024);
    if (!parsed.ok()) {
        debug("status is not JSON: " + parsed.error);
        return;
    }
    const nlohmann::json& report = parsed.value;
    if (!report.is_object()) {
        debug("status is not a JSON object");
        return;
    }
    // A missing type reads as empty text, matches no branch below and ends without an event.
    std::string type = textField(report, "type");
    std::string action = textField(report, "action");
    // Compared as text: the string "true" counts, while a JSON boolean true reads as absent and
    // gives false.
    bool complete = textField(report, "complete") == "true";
    // Keep this alive through the listeners it calls.
    auto self = keepAlive();
    // The action is not looked at here, so any splash report sends AD_COMPLETE.
    if (type == "splash") {
        SplashAdEvent e(SplashAdEvent::AD_COMPLETE);
        dispatchEvent(e);
    } else if (type == "interstitial") {
        if (action != "closed") return;
        InterstitialAdEvent e(InterstitialAdEvent::AD_COMPLETE, complete);
        dispatchEvent(e);
    } else if (type == "video") {
        // Unlike the interstitial, native and banner branches, this one drops no action: whatever
        // is not "complete" goes out as VIDEO_Event, with event and extra in their own JSON types.
        if (action == "complete") {
            VideoAdEvent e(VideoAdEvent::VIDEO_COMPLETE, nlohmann::json{{"complete", complete}});
            dispatchEvent(e);
        } else {
            VideoAdEvent e(VideoAdEvent::VIDEO_Event,
                           nlohmann::json{{"message", anyField(report, "event")}, {"extra", anyField(report, "extra")}});
            dispatchEvent(e);
        }
    } else if (type == "native") {
        if (action != "complete") return;
        NativeAdEvent e(NativeAdEvent::AD_COMPLETE);
        dispatchEvent(e);
    } else if (type == "banner") {
        if (action != "show") return;
        // A "show" report with width 320 and height 50 gives an event with screenWidth 320 and
        // adHeight 50; a size that is missing arrives as 0.
        BannerAdEvent e(BannerAdEvent::BANNER_RECEIVED, intField(report, "width"), intField(report, "height"));
        dispatchEvent(e);
    }
}

}  // namespace controller::ane
