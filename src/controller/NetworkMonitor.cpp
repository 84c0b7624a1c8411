/*
 * Draws an overlay with three panels and switches between them as the server becomes reachable or
 * not. Watching begins when the object first joins the stage: onAdded starts the reachability
 * monitor, whose reports reach onStatus. A failed report brings up the hint, whose retry button
 * swaps it for the wait panel for WAIT_MS. A good report stops the monitor, shows the progress
 * panel and dispatches NETWORK_OK. These steps switch the panels only; whether the overlay as a
 * whole is seen is up to show and hide.
 */
#include "controller/NetworkMonitor.h"

#include <algorithm>
#include <cmath>

#include "MouseTouch.h"
#include "controller/ScreenSolution.h"
#include "rt/input/PointerEvent.h"
#include "rt/net/Http.h"

namespace controller {

namespace {

constexpr const char* kBarSymbol = "controller.NetworkMonitorBar";  // 101 frames, 0 to 100 %

// The box starts at a fixed y of -80, so a caller that needs another row sets the box again, as
// build does for progressTxt_.
std::shared_ptr<rt::TextField> text(const char* name, double x, double w, const char* content) {
    auto field = std::make_shared<rt::TextField>();
    field->setName(name);
    field->setFont("sans-serif");
    field->setSize(34);
    field->setColor(0xffffff);
    field->setBold(true);
    field->setAlign(rt::TextAlign::Center);
    field->setBox({x, -80, w, 46});
    field->setText(content);
    return field;
}

std::shared_ptr<rt::Sprite> panel(const char* name, uint32_t colour) {
    auto view = std::make_shared<rt::Sprite>();
    view->setName(name);
    auto& g = view->graphics();
    g.lineStyle(8, 0xffffff);
    g.beginFill(colour);
    g.drawRoundRect(-300, -150, 600, 300, 60);
    g.endFill();
    return view;
}

}  // namespace

std::shared_ptr<NetworkMonitor> NetworkMonitor::getInstance() {
    // Lives for the run; never destroyed, so exit order cannot matter.
    static auto* instance = new std::shared_ptr<NetworkMonitor>(new NetworkMonitor());
    return *instance;
}

NetworkMonitor::NetworkMonitor() {
    setClassName("controller.NetworkMonitor");
    setName("networkMonitor");
    // Must come before the lines below, which dereference the children it makes.
    build();
    setVisible(false);
    hintView_->setVisible(false);
    loadingProgressView_->setVisible(false);
    waitView_->setVisible(false);
    MouseTouch::addEventListener(btnClose_.get(), rt::PointerEvent::CLICK, this, &NetworkMonitor::onClose);
    listen(rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) { onAdded(e); });
}

NetworkMonitor::~NetworkMonitor() {
    if (monitor_) monitor_->stop();
    rt::Timers::cancel(waitTimer_);
}

void NetworkMonitor::build() {
    bg_ = std::make_shared<rt::Sprite>();
    bg_->setName("bg");
    bg_->graphics().beginFill(0x1d3f6e, 0.85);
    // Centred on the origin and as large as the default design stage, so layout can cover the
    // screen by stretching it. On a stage 2400 wide scaleX is 1.25, and 1920 * 1.25 = 2400.
    bg_->graphics().drawRect(-960, -540, 1920, 1080);
    bg_->graphics().endFill();
    addChild(bg_);

    hintView_ = panel("hintView", 0xe8593a);
    retryBtn_ = std::make_shared<rt::Sprite>();
    retryBtn_->setName("retryBtn");
    retryBtn_->graphics().lineStyle(6, 0xffffff);
    retryBtn_->graphics().beginFill(0x4cc35a);
    retryBtn_->graphics().drawCircle(0, 60, 56);
    retryBtn_->graphics().endFill();
    hintView_->addChild(retryBtn_);
    addChild(hintView_);

    waitView_ = panel("waitView", 0xf2b233);
    addChild(waitView_);

    loadingProgressView_ = panel("loadingProgressView", 0x35a7e8);
    loadedTxt_ = text("loadedTxt", -280, 260, "");
    totalTxt_ = text("totalTxt", -20, 300, "");
    progressTxt_ = text("progressTxt", -150, 300, "0%");
    progressTxt_->setBox({-150, 10, 300, 46});
    progressBar_ = std::make_shared<rt::MovieClip>(kBarSymbol);
    progressBar_->setName("progressBar");
    progressBar_->gotoAndStop(1);
    progressBar_->setPosition(-250, 90);
    // The element type is spelled out because text fields and the movie clip have different
    // pointer types, from which a braced list could not deduce one.
    for (auto& child : std::initializer_list<rt::DisplayObjectPtr>{loadedTxt_, totalTxt_, progressTxt_, progressBar_})
        loadingProgressView_->addChild(child);
    addChild(loadingProgressView_);

    btnClose_ = std::make_shared<rt::Sprite>();
    btnClose_->setName("btnClose");
    btnClose_->graphics().lineStyle(8, 0xffffff);
    btnClose_->graphics().beginFill(0xe8412c);
    btnClose_->graphics().drawCircle(0, 0, 50);
    btnClose_->graphics().endFill();
    btnClose_->setMouseChildren(false);
    addChild(btnClose_);
}

void NetworkMonitor::onAdded(rt::Event&) {
    // A view can join the stage more than once; without this flag each time would make another
    // monitor and register the listeners again.
    if (started_) return;
    started_ = true;
    // No server setting, nothing to reach.
    if (!rt::Http::server().empty()) {
        monitor_ = rt::Reachability::instance().monitor(rt::Http::server());
        // Listening comes before start, so a status sent during start is not missed.
        monitor_->listen(rt::ReachabilityEvent::STATUS, [this](rt::Event& e) { onStatus(e); });
        monitor_->start();
    }
    ScreenSolution::getInstance().addListener(&NetworkMonitor::onResize, this);
    MouseTouch::addEventListener(retryBtn_.get(), rt::PointerEvent::CLICK, this, &NetworkMonitor::onRetry);
    // The resize listener hears only later fits, so the current one is applied here.
    layout();
}

void NetworkMonitor::onStatus(rt::Event& e) {
    if (!static_cast<rt::ReachabilityEvent&>(e).available) {
        hintView_->setVisible(true);
        waitView_->setVisible(false);
        return;
    }
    // A wait still running would otherwise end later and bring the hint back over the progress
    // panel.
    rt::Timers::cancel(waitTimer_);
    waitTimer_ = 0;
    monitor_->stop();
    hintView_->setVisible(false);
    waitView_->setVisible(false);
    loadingProgressView_->setVisible(true);
    // Sent last, so listeners find the panels already switched.
    rt::Event ok(NETWORK_OK);
    dispatchEvent(ok);
}

void NetworkMonitor::onClose(rt::Event&) {
    hide();
}

// Contacts no server itself: it shows the wait panel and leaves the answer to the running monitor.
// If no good report comes within WAIT_MS, the hint returns.
void NetworkMonitor::onRetry(rt::Event&) {
    hintView_->setVisible(false);
    waitView_->setVisible(true);
    // A second retry restarts the wait instead of leaving two timers running.
    rt::Timers::cancel(waitTimer_);
    waitTimer_ = rt::Timers::start(
        WAIT_MS,
        [this] {
            waitTimer_ = 0;
            waitView_->setVisible(false);
            hintView_->setVisible(true);
        },
        this);
}

void NetworkMonitor::setProgress(double loaded, double total) {
    // NaN fails total > 0 as well, so the division below never sees a zero, negative or NaN total.
    if (!(total > 0) || !std::isfinite(loaded) || !std::isfinite(total)) return;
    loaded = std::max(0.0, loaded);
    // 512 of 2048 gives 25. With 3000 of 2048 the percent stops at 100, while loadedTxt_ still
    // shows 3000.
    int p = static_cast<int>(std::lround(std::clamp(100 * loaded / total, 0.0, 100.0)));
    loadedTxt_->setText(std::to_string(static_cast<long long>(loaded)));
    totalTxt_->setText("/" + std::to_string(static_cast<long long>(total)));
    progressTxt_->setText(std::to_string(p) + "%");
    // Frames count from 1, so 0 % is frame 1, 25 % is frame 26 and 100 % is frame 101.
    progressBar_->gotoAndStop(p + 1);
}

void NetworkMonitor::layout() {
    auto& screen = ScreenSolution::getInstance();
    btnClose_->setScale(screen.scale);
    btnClose_->setPosition(90 * screen.scale, screen.yPlaceHolder + 86 * screen.scale);
    // The background stretches per axis to fill the screen, while the panels below use the uniform
    // scale and keep their shape.
    bg_->setScaleX(screen.scaleX);
    bg_->setScaleY(screen.scaleY);
    bg_->setPosition(screen.curW / 2, screen.curH / 2);
    for (auto* view : {loadingProgressView_.get(), hintView_.get(), waitView_.get()}) {
        view->setScale(screen.scale);
        view->setPosition(screen.curW / 2, screen.curH / 2);
    }
}

}  // namespace controller
