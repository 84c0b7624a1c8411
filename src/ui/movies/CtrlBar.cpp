/*
 * Drives a movie's control bar on top of a ready-made view: play button, time text, draggable
 * thumb with its fill, and full-screen button. The setters bring in duration, time and play state
 * and update the art; clicks and drags go out to vp when it is set. Thumb position and progress
 * are converted through thumbMin_ and thumbMax_, which toggleFullScreen recalculates whenever the
 * bar changes size. Missing art is logged once and each method skips the parts it lacks.
 */
#include "ui/movies/CtrlBar.h"

#include <algorithm>
#include <cmath>

#include "MouseClick.h"
#include "MouseTouch.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "rt/display/Stage.h"
#include "rt/display/TextField.h"
#include "vo/GameData.h"

namespace ui::movies {
namespace {

// Pads to at least two digits: 7 gives "07", 12 gives "12" and 100 stays "100".
std::string two(long long n) {
    return (n <= 9 ? "0" : "") + std::to_string(n);
}

// NaN and infinity become 0, so they can't reach the time text or the thumb's position.
double finiteOr0(double v) {
    return std::isfinite(v) ? v : 0;
}

}  // namespace

CtrlBar::CtrlBar(std::shared_ptr<rt::MovieClip> view) : view_(std::move(view)) {
    setClassName("ui.movies.CtrlBar");
    if (!view_) {
        log(this, "no bar view");
        return;
    }
    playMc_ = view_->getChild<rt::MovieClip>("playMc");
    btnFullScreen_ = view_->getChild<rt::MovieClip>("btnFullScreen");
    thumb_ = view_->getChildByName("thumb");
    progressBar_ = view_->getChildByName("progressBar");
    pbarMask_ = view_->getChildByName("pbarMask");
    pbarBg_ = view_->getChildByName("pbarBg");
    ctrlBarBg_ = view_->getChildByName("ctrlBarBg");
    timeTxt_ = view_->getChild<rt::TextField>("timeTxt");
    if (!playMc_ || !btnFullScreen_ || !thumb_ || !progressBar_ || !pbarMask_ || !timeTxt_)
        log(this, "bar art incomplete");

    if (playMc_) {
        playMc_->gotoAndStop(1);
        playClick_ = std::make_shared<MouseClick>(playMc_.get(), &CtrlBar::onPlayClick, this);
    }
    if (btnFullScreen_) {
        btnFullScreen_->gotoAndStop(1);
        fullClick_ = std::make_shared<MouseClick>(btnFullScreen_.get(), &CtrlBar::onFullScreenClick, this);
    }
    if (thumb_)
        MouseTouch::listen(
            thumb_.get(), rt::PointerEvent::MOUSE_DOWN, [this](rt::Event& e) { onThumbDown(e); }, this);
    // The fill shows only inside the mask, so progress is drawn by sliding the whole fill, not by
    // resizing it.
    if (progressBar_ && pbarMask_) progressBar_->setMask(pbarMask_);
    time_ = 0;
    durationStr_ = "00:00";
}

CtrlBar::~CtrlBar() {
    // A drag leaves listeners on the stage that call this object, so they must go first.
    endDrag();
    if (playClick_) playClick_->destroy();
    if (fullClick_) fullClick_->destroy();
}

void CtrlBar::reset() {
    // Cleared before formatting, otherwise the zero duration would keep the hour part of a long
    // movie.
    hasHour_ = false;
    duration_ = 0;
    durationStr_ = formatTime(0);
    time_ = 0;
    if (playMc_) playMc_->gotoAndStop(1);
    if (timeTxt_) timeTxt_->setText("00:00/00:00");
    setProgress(0);
}

void CtrlBar::setDuration(double seconds) {
    duration_ = std::max(0.0, finiteOr0(seconds));
    durationStr_ = formatTime(duration_);
    // From one hour on, the running time shows hours too: with 3725 seconds, second 5 reads
    // "00:00:05/01:02:05".
    hasHour_ = duration_ >= 3600;
    writeTime();
}

void CtrlBar::setTime(double seconds) {
    time_ = std::max(0.0, finiteOr0(seconds));
    writeTime();
    // Without a duration there is no track to place the time on.
    setProgress(duration_ > 0 ? time_ / duration_ : 0);
}

// Frame 2 means playing and frame 1 stopped. onPlayClick reads this frame to decide what to ask
// for, so the setters must follow the real state.
void CtrlBar::setPlay() {
    if (playMc_) playMc_->gotoAndStop(2);
}
void CtrlBar::setResume() {
    if (playMc_) playMc_->gotoAndStop(2);
}
void CtrlBar::setPause() {
    if (playMc_) playMc_->gotoAndStop(1);
}
void CtrlBar::setFinished() {
    if (playMc_) playMc_->gotoAndStop(1);
}

// Fractions are cut off, not rounded: 65.9 gives "01:05".
std::string CtrlBar::formatTime(double seconds) const {
    double s = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    long long hours = static_cast<long long>(s / 3600);
    long long minutes = static_cast<long long>(s / 60) % 60;
    long long secs = static_cast<long long>(std::fmod(s, 60));
    std::string out;
    if (hours > 0 || hasHour_) out = two(hours) + ":";
    return out + two(minutes) + ":" + two(secs);
}

std::string CtrlBar::timeText() const {
    return timeTxt_ ? timeTxt_->text() : std::string();
}

void CtrlBar::writeTime() {
    if (timeTxt_) timeTxt_->setText(formatTime(time_) + "/" + durationStr_);
}

void CtrlBar::setProgress(double fraction) {
    // Stored even without a thumb, and used again by toggleFullScreen to place the thumb on a
    // track of another length.
    progress_ = std::clamp(finiteOr0(fraction), 0.0, 1.0);
    if (!thumb_) return;
    double x = thumbMin_ + progress_ * (thumbMax_ - thumbMin_);
    thumb_->setX(x);
    placeFill(x, 0.05);
}

// Puts the fill's right edge at the given share of the thumb's width. With the thumb at 300 and 40
// wide, a fill 800 wide and a share of 0.5, the fill goes to -480 and ends at 320.
void CtrlBar::placeFill(double thumbX, double thumbShare) {
    if (progressBar_ && thumb_) progressBar_->setX(thumbX - progressBar_->width() + thumbShare * thumb_->width());
}

void CtrlBar::onPlayClick(const rt::Point&) {
    if (!playMc_) return;
    // A quick second click starts again from the resting scale, so pulses don't add up.
    rt::Tween::killTweensOf(playMc_.get());
    playMc_->setScale(baseScale_);
    const double to = 1.1 * baseScale_, back = baseScale_;
    // The button may be gone when the first half of the pulse ends, so the callback holds it
    // weakly.
    rt::Weak<rt::MovieClip> button(playMc_.get());
    rt::TweenOptions out;
    out.onComplete = [button, back] {
        if (auto* b = button.get()) rt::Tween::to(b, PULSE_SECONDS, {{"scaleX", back}, {"scaleY", back}});
    };
    rt::Tween::to(playMc_.get(), PULSE_SECONDS, {{"scaleX", to}, {"scaleY", to}}, out);
    // True asks for play, false for pause. The frame is not changed here.
    if (vp) vp->onCtrlBarPlay(playMc_->currentFrame() == 1);
}

void CtrlBar::onFullScreenClick(const rt::Point&) {
    toggleFullScreen();
}

void CtrlBar::toggleFullScreen() {
    if (!btnFullScreen_) return;
    // 3 minus the frame swaps 1 and 2.
    btnFullScreen_->gotoAndStop(3 - btnFullScreen_->currentFrame());
    isFullScreen_ = btnFullScreen_->currentFrame() == 2;
    rt::Stage* stage = vo::GameData::stage.get();
    if (!stage && view_) stage = view_->stage();
    const double W = isFullScreen_ ? (stage ? stage->stageWidth() : DESIGN_WIDTH) : 1280;
    // Full-screen positions grow with the stage: at one and a half times DESIGN_WIDTH, k is 1.5
    // and the play button moves from x 110 to 165.
    const double k = isFullScreen_ ? W / DESIGN_WIDTH : 1;
    const double trackW = (isFullScreen_ ? TRACK_WIDTH_FULL : TRACK_WIDTH) * k;
    if (ctrlBarBg_) {
        if (isFullScreen_) {
            ctrlBarBg_->setScaleY(k);
            ctrlBarBg_->setWidth(W);
        } else {
            ctrlBarBg_->setScaleX(1);
            ctrlBarBg_->setScaleY(1);
        }
    }
    auto place = [k](const rt::DisplayObjectPtr& o, double x, double y) {
        if (!o) return;
        o->setScale(k);
        o->setX(x * k);
        o->setY(y * k);
    };
    place(playMc_, 110, 78);
    if (btnFullScreen_) {
        btnFullScreen_->setScale(k);
        // In full screen the button keeps its distance from the right edge, unlike the parts
        // placed from the left.
        btnFullScreen_->setX(isFullScreen_ ? W - 70 * k : 1210);
        btnFullScreen_->setY(82 * k);
    }
    place(timeTxt_, 194, 103);
    if (thumb_) {
        thumb_->setScale(k);
        thumb_->setY(84 * k);
    }
    for (const auto& o : {pbarBg_, pbarMask_, progressBar_}) {
        if (!o) continue;
        o->setScaleY(k);
        o->setWidth(trackW);
        o->setY(82.6 * k);
    }
    if (pbarBg_) pbarBg_->setX(191.8 * k);
    if (pbarMask_) pbarMask_->setX(191.8 * k);
    thumbMin_ = THUMB_MIN * k;
    // The thumb's left edge stops one thumb width before the track's end. The width is read after
    // the thumb was scaled above.
    thumbMax_ = thumbMin_ + trackW - (thumb_ ? thumb_->width() : 0);
    // Needs the new limits; it keeps the same fraction on the resized track.
    setProgress(progress_);
    baseScale_ = k;
    if (vp) vp->setFullScreen(isFullScreen_);
}

double CtrlBar::barX(const rt::Event& e) const {
    // Drags are measured in the bar's own coordinates, so they match the thumb's x wherever the
    // bar is placed or scaled.
    rt::Point p = MouseTouch::stagePoint(e);
    return view_ ? view_->globalToLocal(p).x : p.x;
}

void CtrlBar::onThumbDown(rt::Event& e) {
    if (!thumb_ || dragging_) return;
    touchedX_ = barX(e);
    // The grip point within the thumb is kept, so the thumb doesn't jump to the pointer at the
    // first move.
    touchedOffsetX_ = touchedX_ - thumb_->x();
    // A release anywhere ends the drag, outside the window too (the
    // runtime then releases at the last known point).
    rt::EventDispatcher* stage = vo::GameData::stage.get();
    if (!stage) stage = view_ ? view_->stage() : nullptr;
    // With no stage to report the release, no drag is started.
    if (!stage) return;
    dragging_ = true;
    dragStage_ = stage;
    moveId_ = MouseTouch::listen(
        stage, rt::PointerEvent::MOUSE_MOVE, [this](rt::Event& ev) { onDragMove(ev); }, this);
    upId_ = MouseTouch::listen(
        stage, rt::PointerEvent::MOUSE_UP, [this](rt::Event& ev) { onDragUp(ev); }, this);
    if (vp) vp->onCtrlBarDragStart();
}

// Moves only the picture; progress_ stays as it was and vp hears of the new place on release.
void CtrlBar::onDragMove(rt::Event& e) {
    if (!dragging_ || !thumb_) return;
    double x = std::clamp(barX(e) - touchedOffsetX_, thumbMin_, thumbMax_);
    thumb_->setX(x);
    placeFill(x, 0.5);
}

void CtrlBar::onDragUp(rt::Event&) {
    if (!dragging_) return;
    // The drag is over before vp is told, so a call back into the bar finds it idle.
    endDrag();
    double span = thumbMax_ - thumbMin_;
    // With limits 200 and 1000, a thumb at 400 gives 0.25; a track without length gives 0.
    double fraction = span > 0 && thumb_ ? std::clamp((thumb_->x() - thumbMin_) / span, 0.0, 1.0) : 0;
    if (vp) vp->onCtrlBarDragStop(fraction);
}

// Can be called with no drag running, as the destructor does: with no stage held it only resets
// the fields.
void CtrlBar::endDrag() {
    if (auto* stage = dragStage_.get()) {
        MouseTouch::unlisten(stage, moveId_);
        MouseTouch::unlisten(stage, upId_);
    }
    dragStage_ = nullptr;
    moveId_ = upId_ = 0;
    dragging_ = false;
}

}  // namespace ui::movies
