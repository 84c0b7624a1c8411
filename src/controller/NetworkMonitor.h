#pragma once
#include <memory>

#include "core/MessageData.h"
#include "rt/display/Container.h"
#include "rt/display/TextField.h"
#include "rt/net/Reachability.h"
#include "rt/time/Timers.h"
#include "rt/timeline/MovieClip.h"

namespace controller {

// Watches whether the maker's server can be reached and sends NETWORK_OK once
// it can. Its view (a hint with a retry button, a wait sign and a download
// progress) is built hidden; nothing in the game shows it. Without a server
// setting there is no address to watch and NETWORK_OK never comes.
class NetworkMonitor : public rt::Sprite {
public:
    static constexpr const char* NETWORK_OK = "NetworkOK";        // not bubbling
    static constexpr const char* NETWORK_CLOSE = "NetworkClose";  // not bubbling; nothing sends it
    static constexpr int64_t WAIT_MS = 5000;

    static std::shared_ptr<NetworkMonitor> getInstance();
    ~NetworkMonitor() override;

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Bytes so far of a total; a total of 0 changes nothing, and the percent
    // stays within 0 to 100.
    void setProgress(double loaded, double total);

    // Editor children.
    rt::DisplayObject* bg() const { return bg_.get(); }
    rt::Sprite* btnClose() const { return btnClose_.get(); }
    rt::Sprite* hintView() const { return hintView_.get(); }
    rt::Sprite* retryBtn() const { return retryBtn_.get(); }
    rt::Sprite* waitView() const { return waitView_.get(); }
    rt::Sprite* loadingProgressView() const { return loadingProgressView_.get(); }
    rt::TextField* loadedTxt() const { return loadedTxt_.get(); }
    rt::TextField* totalTxt() const { return totalTxt_.get(); }
    rt::TextField* progressTxt() const { return progressTxt_.get(); }
    rt::MovieClip* progressBar() const { return progressBar_.get(); }
    const rt::ReachabilityMonitorPtr& monitor() const { return monitor_; }

private:
    NetworkMonitor();
    void build();
    void onAdded(rt::Event& e);
    void onStatus(rt::Event& e);
    void onClose(rt::Event& e);
    void onRetry(rt::Event& e);
    void onResize(core::MessageData&) { layout(); }
    void layout();

    bool started_ = false;
    rt::TimerId waitTimer_ = 0;
    rt::ReachabilityMonitorPtr monitor_;
    std::shared_ptr<rt::Sprite> bg_, btnClose_, hintView_, retryBtn_, waitView_, loadingProgressView_;
    std::shared_ptr<rt::TextField> loadedTxt_, totalTxt_, progressTxt_;
    std::shared_ptr<rt::MovieClip> progressBar_;
};

}  // namespace controller
