/*
 * Declares a player that is both the VPlayer the player screen calls and the client its control
 * bar reports to. Both sets of calls work on one stream, whose events come back through private
 * handlers and update the state kept here. The state of play, the state of the bar and the
 * full-screen layout are held apart, so each can change without the others. Pointers filled during
 * setup stay null until then, so code that uses them tests them first.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "rt/core/Geometry.h"
#include "rt/video/StageVideo.h"
#include "rt/video/VideoService.h"
#include "ui/movies/CtrlBar.h"
#include "ui/movies/VPlayer.h"

namespace ui::movies {

// The player in use: plays a progressive stream on the stage's video plane,
// or in a video object in the view where no plane is available; drives the
// control bar, shows the loading view while a cartoon starts or after a
// seek, fades the bar out after 5 s without a touch while playing, and lays
// itself out full screen with a letterbox.
class VPlayerAndroid : public VPlayer, public CtrlBarClient {
public:
    // Covers both no cartoon and one still loading; the first full buffer ends it.
    static constexpr int STATUS_NOT_SET = 0;
    static constexpr int STATUS_PAUSED = 1;
    static constexpr int STATUS_PLAYING = 2;
    static constexpr int STATUS_STOPPED = 3;
    static constexpr int UI_STATUS_NORMAL = 1;
    static constexpr int UI_STATUS_HIDE = 2;
    static constexpr uint32_t HIDE_AFTER_MS = 5000;
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr double BUFFER_SECONDS = 0.1;
    // In units of a stage 1920 wide; scaled by the real width over DESIGN_WIDTH.
    static constexpr double BAR_HEIGHT = 157;
    static constexpr double DESIGN_WIDTH = 1920;
    // The video rectangle in the view's own units.
    static constexpr double VIDEO_X = 44, VIDEO_Y = 50, VIDEO_W = 1280, VIDEO_H = 720;

    explicit VPlayerAndroid(std::shared_ptr<rt::MovieClip> view);
    ~VPlayerAndroid() override;

    void onActive(bool active) override;
    void layout(double scale) override;
    void destroy() override;
    void playVideo(const std::string& url) override;
    void reShow() override;
    void setFullScreen(bool full) override;

    void onCtrlBarPlay(bool play) override;
    void onCtrlBarDragStart() override;
    void onCtrlBarDragStop(double fraction) override;

    int status() const { return status_; }
    int uiStatus() const { return uiStatus_; }
    bool isReady() const { return isReady_; }
    const std::string& waitVideo() const { return waitVideo_; }
    double duration() const { return duration_; }
    double videoRatio() const { return videoRatio_; }
    const rt::Rect& videoRect() const { return videoRect_; }
    bool checkTime() const { return checkTime_; }
    bool checkUI() const { return checkUI_; }
    CtrlBar* ctrlBar() const { return ctrlBar_.get(); }
    const rt::StageVideoPtr& video() const { return video_; }
    const std::shared_ptr<rt::Video>& normalVideo() const { return normalVideo_; }
    const rt::VideoStreamPtr& stream() const { return stream_; }
    rt::DisplayObject* loadingView() const { return loadingView_.get(); }

private:
    // The normal layout, stored on entering full screen and put back on leaving it.
    struct LayoutInfo {
        double viewX = 0, viewY = 0, viewScaleX = 1, viewScaleY = 1;
        double barX = 0, barY = 0;
        double bgW = 0, bgH = 0;
        rt::Rect videoRect;
        double loadingX = 0, loadingY = 0, loadingScaleX = 1, loadingScaleY = 1;
    };

    void onAvailability(bool available);
    void initStream();
    void startPlaying(const std::string& url);
    void handleStatusEvent(rt::Event& e);
    void onMetaData(rt::Event& e);
    void resetUI();
    void startCheck();
    void stopCheck();
    void showBar();
    void doTick(rt::Event& e);
    void onViewDown(rt::Event& e);
    void onViewMove(rt::Event& e);
    void showLoading(bool show);
    void fadeBar(double alpha);
    void placeVideoObject();
    rt::DisplayObject* barView() const;

    // Null when the player was built without a view.
    std::shared_ptr<CtrlBar> ctrlBar_;
    rt::VideoConnectionPtr connection_;
    rt::VideoStreamPtr stream_;
    // Either video_ or normalVideo_ is set, by the first availability report, and not both.
    rt::StageVideoPtr video_;
    std::shared_ptr<rt::Video> normalVideo_;
    rt::DisplayObjectPtr loadingView_, vpBg_;
    bool availabilityHeard_ = false;
    bool isReady_ = false;
    // The url to play once the stream exists; empty when none is waiting.
    std::string waitVideo_;
    // 0 means not known, and a slider drag then does not seek.
    double duration_ = 0;
    // What the viewer asked for, not what the stream is doing: a slider drag or leaving the screen
    // pauses the stream without changing it.
    int status_ = STATUS_NOT_SET;
    int uiStatus_ = UI_STATUS_NORMAL;
    uint32_t lastCheck_ = 0;
    // Lets doTick write the time. checkUI_ lets it hide the bar, and also goes off by itself once
    // the bar is hidden.
    bool checkTime_ = false;
    bool checkUI_ = false;
    bool hasVideoRect_ = false;
    // In stage units, both in the normal layout and in full screen.
    rt::Rect videoRect_{0, 0, 0, 0};
    // Used for the letterbox until the metadata brings the real size.
    double videoRatio_ = 1280.0 / 720.0;
    bool stop4Clean_ = false;
    bool fullScreen_ = false;
    LayoutInfo lastInfo_;
};

}  // namespace ui::movies
