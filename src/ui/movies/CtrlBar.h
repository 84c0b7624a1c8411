#pragma once
#include <memory>
#include <string>

#include "rt/core/Object.h"
#include "rt/events/EventDispatcher.h"
#include "rt/input/PointerEvent.h"
#include "rt/timeline/MovieClip.h"

class MouseClick;

namespace ui::movies {

// What the control bar calls on its player.
class CtrlBarClient {
public:
    virtual ~CtrlBarClient() = default;
    virtual void onCtrlBarPlay(bool play) = 0;
    virtual void onCtrlBarDragStart() = 0;
    virtual void onCtrlBarDragStop(double fraction) = 0;
    virtual void setFullScreen(bool full) = 0;
};

// The bar under the cartoon: play/pause, the seek track with its thumb and
// masked fill, the full-screen toggle and the time text.
class CtrlBar : public rt::Object {
public:
    static constexpr double THUMB_MIN = 213;
    static constexpr double THUMB_MAX = 1096;
    static constexpr double TRACK_WIDTH = 924;
    static constexpr double TRACK_WIDTH_FULL = 1560;
    static constexpr double DESIGN_WIDTH = 1920;
    static constexpr double PULSE_SECONDS = 0.3;

    explicit CtrlBar(std::shared_ptr<rt::MovieClip> view);
    ~CtrlBar() override;

    CtrlBarClient* vp = nullptr;

    void reset();
    void setDuration(double seconds);
    void setTime(double seconds);
    void setPlay();
    void setResume();
    void setPause();
    void setFinished();
    void setProgress(double fraction);
    // Seconds as "MM:SS", or "HH:MM:SS" with hours or in hour mode;
    // negative and NaN count as 0.
    std::string formatTime(double seconds) const;

    const std::shared_ptr<rt::MovieClip>& view() const { return view_; }
    bool isFullScreen() const { return isFullScreen_; }
    double baseScale() const { return baseScale_; }
    double thumbMin() const { return thumbMin_; }
    double thumbMax() const { return thumbMax_; }
    double progress() const { return progress_; }
    bool hasHour() const { return hasHour_; }
    bool dragging() const { return dragging_; }
    std::string timeText() const;

    // The toggle's click (also reached by tests).
    void toggleFullScreen();

private:
    void onPlayClick(const rt::Point&);
    void onFullScreenClick(const rt::Point&);
    void onThumbDown(rt::Event& e);
    void onDragMove(rt::Event& e);
    void onDragUp(rt::Event& e);
    void endDrag();
    void writeTime();
    void placeFill(double thumbX, double thumbShare);
    double barX(const rt::Event& e) const;

    std::shared_ptr<rt::MovieClip> view_;
    std::shared_ptr<rt::MovieClip> playMc_, btnFullScreen_;
    rt::DisplayObjectPtr thumb_, progressBar_, pbarMask_, pbarBg_, ctrlBarBg_;
    std::shared_ptr<rt::TextField> timeTxt_;
    std::shared_ptr<MouseClick> playClick_, fullClick_;

    bool isFullScreen_ = false;
    double baseScale_ = 1;
    double thumbMin_ = THUMB_MIN, thumbMax_ = THUMB_MAX;
    double progress_ = 0;
    double time_ = 0, duration_ = 0;
    std::string durationStr_ = "00:00";
    bool hasHour_ = false;
    double touchedX_ = 0, touchedOffsetX_ = 0;
    bool dragging_ = false;
    rt::Weak<rt::EventDispatcher> dragStage_;
    rt::ListenerId moveId_ = 0, upId_ = 0;
};

}  // namespace ui::movies
