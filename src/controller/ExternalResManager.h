#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Object.h"
#include "rt/display/Container.h"
#include "rt/net/Http.h"
#include "rt/time/Timers.h"
#include "vo/AppInfoConfig.h"

namespace controller {

// The remote app information: asked once per run as soon as the maker's
// server can be reached, then the resource package with the tiles' pictures.
// A failed transfer is repeated after RETRY_MS, without limit; at most one
// transfer is under way. The package is data only (an art document read by
// the checked loader), size-capped, and taken only from the server's own
// host over https (http only when the server itself is on loopback).
class ExternalResManager : public rt::Object {
public:
    static constexpr const char* CONFIG_URL =
        "/appinfo/getinfo/?version=2&orien=#ORIEN#&app_id=#APP_ID#&platform=#PLATFORM#&_cache=#CACHE#";
    static constexpr const char* PLATFORM = "vivo";
    static constexpr int64_t RETRY_MS = 10000;
    static constexpr size_t MAX_INFO_BYTES = 1 << 20;
    static constexpr size_t MAX_PACKAGE_BYTES = 8 << 20;
    // The package's root symbol, whose children are the tiles' pictures.
    static constexpr const char* PACKAGE_ROOT = "CrossPromoRes";

    static ExternalResManager& getInstance();
    // A fresh manager (tests).
    static void resetInstance();

    // Adds the manager's layer with the reachability view to the container
    // and waits for the server. The request is built on the first call only.
    void init(rt::Container& container);

    // The next window of n tiles (wrapping round); empty until the pictures
    // are in place, or when there are none.
    std::vector<vo::CrossPromoThumb> getCrossPromoConfig(int n = 5);
    // The answer's lists as they came; null before an answer.
    nlohmann::json getMoviesConfig() const;
    nlohmann::json getMovieSetting() const;
    nlohmann::json getCoversConfig() const;
    nlohmann::json getAppsConfig() const;
    nlohmann::json getParentMessageConfig() const;
    nlohmann::json getRateURL() const;

    void showParentCenter();
    void showMoreApps();
    void clearWait() { waitAction_.clear(); }

    // Called when the pictures are in place (the promotion overlay builds
    // its column from it when it is on screen).
    static void setReadyHandler(std::function<void()> handler) { readyHandler() = std::move(handler); }

    bool isResReady() const { return isResReady_; }
    const std::string& curAppId() const { return curAppId_; }
    int loadStep() const { return loadStep_; }
    int cpCount() const { return cpCount_; }
    // The request address with every placeholder filled but "#CACHE#".
    const std::string& configUrl() const { return configUrl_; }
    // Addresses asked for so far (information and package), in order.
    const std::vector<std::string>& requests() const { return requests_; }
    const std::optional<vo::AppInfoConfig>& config() const { return config_; }
    const std::shared_ptr<rt::Sprite>& layer() const { return layer_; }
    const std::string& waitAction() const { return waitAction_; }

private:
    ExternalResManager();
    void onNetworkOK(rt::Event& e);
    void requestInfo();
    void requestPackage();
    void onInfoEnd(rt::Event& e);
    void onPackageEnd(rt::Event& e);
    void onProgress(rt::Event& e);
    void failed(const std::string& why);
    void showMonitor();
    void usePackage(const std::string& body);
    // Why the package address may not be fetched; "" when it may.
    std::string packageProblem(const std::string& url) const;

    std::shared_ptr<rt::Sprite> layer_;
    std::string curAppId_;
    std::string configUrl_;
    bool isResReady_ = false;
    bool asked_ = false;
    int loadStep_ = 0;
    int cpCount_ = 0;
    rt::ListenerId okId_ = 0;
    rt::TimerId retryTimer_ = 0;
    rt::HttpRequestPtr request_;
    std::optional<vo::AppInfoConfig> config_;
    rt::DisplayObjectPtr packageRoot_;
    std::vector<std::string> requests_;
    std::string waitAction_;
    static std::function<void()>& readyHandler();
};

}  // namespace controller
