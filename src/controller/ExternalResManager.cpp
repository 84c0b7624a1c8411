/*
 * Loads the cross-promotion data in two steps and hands out its tiles. init builds the request
 * address and waits for the network monitor's first good report; then the app information is
 * fetched, read into config_ and, if it names an acceptable package, the package is fetched too.
 * Its symbols join the shared library, each tile gets its picture, and the ready handler is
 * called. loadStep_ tells which of the two requests a retry must repeat. Failed transfers are
 * retried after a pause, while bad or oversized content ends the loading.
 */
#include "controller/ExternalResManager.h"

#include "controller/AppDescriptor.h"
#include "controller/NetworkMonitor.h"
#include "log.h"
#include "rt/assets/Library.h"
#include "rt/net/Json.h"
#include "rt/net/Url.h"
#include "rt/time/Random.h"
#include "rt/timeline/MovieClip.h"

namespace controller {

namespace {

// Returns the pointer by reference, so that getInstance can fill it and resetInstance can clear it
// through the same slot.
ExternalResManager*& current() {
    static ExternalResManager* instance = nullptr;
    return instance;
}

// Replaces the first placeholder only.
std::string fillIn(std::string text, const std::string& placeholder, const std::string& value) {
    // Text without the placeholder comes back unchanged.
    if (auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
    return text;
}

constexpr size_t kTracedBytes = 300;

}  // namespace

ExternalResManager& ExternalResManager::getInstance() {
    if (!current()) current() = new ExternalResManager();  // lives for the run
    return *current();
}

// The next getInstance call builds a fresh manager that has to be initialised again. References
// obtained earlier must not be used after this.
void ExternalResManager::resetInstance() {
    delete current();
    current() = nullptr;
}

// Kept outside the instance, so a handler set before the manager exists, or before a reset, still
// applies afterwards.
std::function<void()>& ExternalResManager::readyHandler() {
    static std::function<void()> handler;
    return handler;
}

ExternalResManager::ExternalResManager() {
    setClassName("controller.ExternalResManager");
}

void ExternalResManager::init(rt::Container& container) {
    if (!layer_) {
        layer_ = std::make_shared<rt::Sprite>();
        layer_->setClassName("controller.ExternalResManager.Layer");
        layer_->setName("externalResLayer");
        // Shown only with the reachability view, which nothing here shows.
        layer_->setVisible(false);
    }
    container.addChild(layer_);
    // A repeated init only moves the layer to the new container; subscriptions and loading happen
    // once.
    if (loadStep_ != 0) return;
    loadStep_ = 1;

    std::string descriptor = AppDescriptor::text();
    std::string id = AppDescriptor::id();
    std::string orien = AppDescriptor::element(descriptor, "aspectRatio").value_or("");
    // Subscribed before the view goes on screen (which starts the monitor),
    // so that the first report cannot be missed.
    auto monitor = NetworkMonitor::getInstance();
    okId_ = monitor->listen(
        NetworkMonitor::NETWORK_OK, [this](rt::Event& e) { onNetworkOK(e); }, this);
    monitor->listen(
        NetworkMonitor::NETWORK_CLOSE, [this](rt::Event&) { clearWait(); }, this);
    // "air.shop.demo" becomes "shop.demo"; an id without that prefix is used whole.
    curAppId_ = id.rfind("air.", 0) == 0 ? id.substr(4) : id;
    // The values come from our own descriptor; encoding them still keeps an
    // odd character from changing the query.
    std::string path = fillIn(CONFIG_URL, "#APP_ID#", rt::UrlBuilder::encode(curAppId_));
    path = fillIn(path, "#ORIEN#", rt::UrlBuilder::encode(orien));
    path = fillIn(path, "#PLATFORM#", PLATFORM);
    configUrl_ = rt::Http::endpoint("").str();
    if (!configUrl_.empty() && configUrl_.back() == '/') configUrl_.pop_back();
    configUrl_ += path;
    layer_->addChild(monitor);
}

void ExternalResManager::onNetworkOK(rt::Event&) {
    // The monitor may report more than once, but only the first report starts the loading.
    if (asked_) return;
    asked_ = true;
    NetworkMonitor::getInstance()->unlisten(okId_);
    requestInfo();
}

void ExternalResManager::requestInfo() {
    // configUrl_ keeps its #CACHE# placeholder and only this copy is filled in. Each attempt thus
    // gets a new random number, which keeps a cache from answering with an old reply.
    std::string url = fillIn(configUrl_, "#CACHE#", std::to_string(rt::random01()));
    log(this, "request " + url);
    requests_.push_back(url);
    request_ = rt::Http::instance().get(url, rt::HttpFormat::Text, MAX_INFO_BYTES);
    request_->listen(
        rt::HttpEvent::PROGRESS, [this](rt::Event& e) { onProgress(e); }, this);
    // One handler takes all three endings and tells them apart by event type.
    for (auto type : {rt::Event::COMPLETE, rt::HttpEvent::IO_ERROR, rt::HttpEvent::SECURITY_ERROR})
        request_->listen(
            type, [this](rt::Event& e) { onInfoEnd(e); }, this);
}

void ExternalResManager::onProgress(rt::Event& e) {
    auto& http = static_cast<rt::HttpEvent&>(e);
    NetworkMonitor::getInstance()->setProgress(double(http.loaded), double(http.total));
}

// Drops the finished request and starts one timer for the next try. There is no limit on the
// number of tries, so callers must pass only failures that may clear up by themselves.
void ExternalResManager::failed(const std::string& why) {
    log(this, why + "; again in " + std::to_string(RETRY_MS) + " ms");
    request_.reset();
    retryTimer_ = rt::Timers::start(
        RETRY_MS,
        [this] {
            retryTimer_ = 0;
            // loadStep_ is 1 until the app information has arrived, and 2 from then on.
            if (loadStep_ == 1)
                requestInfo();
            else
                requestPackage();
        },
        this);
}

namespace {
// An answer beyond the size cap would come back the same: refused, not retried.
bool oversized(const rt::HttpEvent& http) {
    // The cap is recognised by the wording of the message alone. If that wording changes,
    // oversized answers would count as ordinary failures and be requested again and again.
    return http.message.rfind("body larger than", 0) == 0;
}
}  // namespace

void ExternalResManager::onInfoEnd(rt::Event& e) {
    auto& http = static_cast<rt::HttpEvent&>(e);
    // Tested before the general failure branch, which would schedule a retry.
    if (e.type() != rt::Event::COMPLETE && oversized(http)) {
        request_.reset();
        log(this, "app information refused: " + http.message);
        return;
    }
    if (e.type() != rt::Event::COMPLETE) {
        failed("app information failed: " + (http.message.empty() ? e.type() : http.message));
        return;
    }
    request_.reset();
    // Moved on before the body is read: from here a parse error or an unusable configuration
    // simply ends the loading, since only transfers are retried.
    loadStep_ = 2;
    log(this, "result " + http.body.substr(0, kTracedBytes) + (http.body.size() > kTracedBytes ? "..." : ""));
    auto parsed = rt::Json::parse(http.body, MAX_INFO_BYTES);
    if (!parsed.ok()) {
        log(this, "parse error " + parsed.error);
        return;
    }
    std::vector<std::string> problems;
    config_ = vo::AppInfoConfig::read(parsed.value, problems);
    for (auto& problem : problems) log(this, "app information: " + problem);
    if (!config_) return;
    if (config_->thumbs.empty()) {
        log(this, "no tiles: the column stays empty");
        return;
    }
    if (config_->resURL.empty()) return;
    if (std::string why = packageProblem(config_->resURL); !why.empty()) {
        log(this, "package refused (" + why + "): " + config_->resURL.substr(0, 200));
        return;
    }
    requestPackage();
}

// Returns the reason for refusing the address, or an empty string when it is acceptable. The
// package must come from the configured server's host and carry no credentials. https passes
// whatever scheme the server uses; plain http passes only if the server is on http too and the
// host is loopback.
std::string ExternalResManager::packageProblem(const std::string& url) const {
    rt::UrlOrigin package, server;
    if (!rt::parseHttpUrl(url, package)) return "not an http(s) address";
    if (package.credentials) return "credentials in the address";
    if (!rt::parseHttpUrl(rt::Http::server(), server)) return "no server set";
    if (!package.sameHost(server)) return "not on the server's host";
    if (package.scheme == "https") return "";
    if (package.scheme == "http" && server.scheme == "http" && rt::isLoopbackHost(package.host)) return "";
    return "not https";
}

void ExternalResManager::requestPackage() {
    // Needs config_ with an address that packageProblem has accepted. A retry comes straight here
    // and uses the same stored address.
    const std::string& url = config_->resURL;
    log(this, "package " + url);
    requests_.push_back(url);
    request_ = rt::Http::instance().get(url, rt::HttpFormat::Binary, MAX_PACKAGE_BYTES);
    request_->listen(
        rt::HttpEvent::PROGRESS, [this](rt::Event& e) { onProgress(e); }, this);
    for (auto type : {rt::Event::COMPLETE, rt::HttpEvent::IO_ERROR, rt::HttpEvent::SECURITY_ERROR})
        request_->listen(
            type, [this](rt::Event& e) { onPackageEnd(e); }, this);
}

void ExternalResManager::onPackageEnd(rt::Event& e) {
    auto& http = static_cast<rt::HttpEvent&>(e);
    if (e.type() != rt::Event::COMPLETE && oversized(http)) {
        request_.reset();
        log(this, "package refused: " + http.message);
        return;
    }
    if (e.type() != rt::Event::COMPLETE) {
        failed("package failed: " + (http.message.empty() ? e.type() : http.message));
        return;
    }
    request_.reset();
    usePackage(http.body);
}

void ExternalResManager::usePackage(const std::string& body) {
    // A damaged package is no transfer failure: asking again would bring the
    // same bytes, so the column stays empty.
    if (body.size() > MAX_PACKAGE_BYTES) {
        log(this, "package refused: larger than " + std::to_string(MAX_PACKAGE_BYTES) + " bytes");
        return;
    }
    // Loaded into a separate library first, so a body that cannot be read never touches the shared
    // one. Only a package that loaded whole is offered for adoption.
    rt::Library staged;
    auto result = staged.loadJson(body, "package " + config_->resURL);
    if (result) result = rt::Library::instance().adopt(staged, "package " + config_->resURL);
    if (!result) {
        log(this, "package refused: " + result.error);
        return;
    }
    if (!rt::Library::instance().has(PACKAGE_ROOT)) {
        log(this, std::string("package refused: it has no ") + PACKAGE_ROOT);
        return;
    }
    packageRoot_ = rt::instantiateSymbol(PACKAGE_ROOT);
    auto* root = dynamic_cast<rt::Container*>(packageRoot_.get());
    std::vector<vo::CrossPromoThumb> placed;
    for (auto& thumb : config_->thumbs) {
        // If the root is not a container, no tile finds a picture and all are left out.
        thumb.view = root ? root->getChildByName(thumb.viewName) : nullptr;
        if (thumb.view)
            placed.push_back(thumb);
        else
            log(this, "package has no picture \"" + thumb.viewName + "\"; tile " + thumb.id + " left out");
    }
    config_->thumbs = std::move(placed);
    // Set even when no tile is left; getCrossPromoConfig checks for an empty list itself.
    isResReady_ = true;
    NetworkMonitor::getInstance()->hide();
    log(this, "resources ready: " + std::to_string(config_->thumbs.size()) + " tiles");
    // Calling an empty std::function throws, hence the test. Everything the handler may ask for is
    // in place by now.
    if (readyHandler()) readyHandler()();
}

// Gives n tiles and moves on by n with each successful call, wrapping at the end. With 5 tiles and
// n = 3 the calls give 0 1 2, then 3 4 0, then 1 2 3. If n exceeds the number of tiles, some
// repeat within one window. An empty result does not advance the count.
std::vector<vo::CrossPromoThumb> ExternalResManager::getCrossPromoConfig(int n) {
    std::vector<vo::CrossPromoThumb> window;
    if (!isResReady_ || config_->thumbs.empty() || n <= 0) return window;
    size_t length = config_->thumbs.size();
    size_t start = (size_t(cpCount_) * size_t(n)) % length;
    for (int k = 0; k < n; ++k) window.push_back(config_->thumbs[(start + size_t(k)) % length]);
    ++cpCount_;
    return window;
}

// This getter and the ones below return a null JSON value until the app information has been read.
// They do not wait for the package, so they can have data while isResReady_ is still false.
nlohmann::json ExternalResManager::getMoviesConfig() const {
    return config_ ? config_->movies : nlohmann::json();
}
nlohmann::json ExternalResManager::getMovieSetting() const {
    return config_ ? config_->movieSetting : nlohmann::json();
}
nlohmann::json ExternalResManager::getCoversConfig() const {
    return config_ ? config_->covers : nlohmann::json();
}
nlohmann::json ExternalResManager::getAppsConfig() const {
    return config_ ? config_->apps : nlohmann::json();
}
nlohmann::json ExternalResManager::getParentMessageConfig() const {
    return config_ ? config_->parentMessage : nlohmann::json();
}
nlohmann::json ExternalResManager::getRateURL() const {
    return config_ ? config_->rate : nlohmann::json();
}

// Records the wanted action in any case, but shows the monitor only while the resources are still
// missing. A NETWORK_CLOSE event from the monitor calls clearWait.
void ExternalResManager::showParentCenter() {
    waitAction_ = "parentCenter";
    if (!isResReady_) showMonitor();
}

void ExternalResManager::showMoreApps() {
    waitAction_ = "gameCenter";
    if (!isResReady_) showMonitor();
}

}  // namespace controller

namespace controller {

void ExternalResManager::showMonitor() {
    // The monitor is a child of this layer, which starts hidden, so both have to be shown. Before
    // init there is no layer yet.
    if (layer_) layer_->setVisible(true);
    NetworkMonitor::getInstance()->show();
}

}  // namespace controller
