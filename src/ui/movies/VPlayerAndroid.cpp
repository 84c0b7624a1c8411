/*
 * Plays cartoons from a video stream and keeps the picture, the control bar and the loading view
 * in step with it. Setup runs in stages: the availability report picks a video plane or a video
 * object and opens the connection, the connection's ready status creates the stream, and a url
 * asked for in the meantime is then played. From there the stream's status events drive the
 * spinner, the bar and much of status_, while a frame handler updates the time and hides an idle
 * bar. The plane takes its place from videoRect_ in stage units, the video object from the view.
 */
#include "ui/movies/VPlayerAndroid.h"

#include <cmath>

#include "MouseTouch.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "rt/display/Stage.h"
#include "rt/input/PointerEvent.h"
#include "rt/time/Clock.h"
#include "vo/GameData.h"

namespace ui::movies {

VPlayerAndroid::VPlayerAndroid(std::shared_ptr<rt::MovieClip> v) : VPlayer(std::move(v)) {
    setClassName("ui.movies.VPlayerAndroid");
    videoRatio_ = VIDEO_W / VIDEO_H;
    // Without a view nothing is registered, so no stream is ever made and playVideo only stores
    // its url.
    if (!view) {
        log(this, "no player view");
        return;
    }
    loadingView_ = view->getChildByName("loading");
    vpBg_ = view->getChildByName("vpBg");
    showLoading(false);
    ctrlBar_ = std::make_shared<CtrlBar>(view->getChild<rt::MovieClip>("ctrlBar"));
    ctrlBar_->vp = this;
    rt::StageVideos::instance().addAvailabilityListener([this](bool available) { onAvailability(available); },
                                                        this);
    waitVideo_.clear();
    isReady_ = false;
    uiStatus_ = UI_STATUS_NORMAL;
    checkTime_ = checkUI_ = false;
    MouseTouch::listen(
        view.get(), rt::PointerEvent::MOUSE_DOWN, [this](rt::Event& e) { onViewDown(e); }, this);
    MouseTouch::listen(
        view.get(), rt::PointerEvent::MOUSE_MOVE, [this](rt::Event& e) { onViewMove(e); }, this);
}

VPlayerAndroid::~VPlayerAndroid() {
    if (stream_) stream_->attach(nullptr);
}

rt::DisplayObject* VPlayerAndroid::barView() const {
    return ctrlBar_ ? ctrlBar_->view().get() : nullptr;
}

void VPlayerAndroid::onAvailability(bool available) {
    // A later report would open a second connection: the first decides.
    if (availabilityHeard_) return;
    availabilityHeard_ = true;
    auto planes = rt::StageVideos::instance().planes();
    if (available && !planes.empty()) {
        video_ = planes.front();
        log(this, "video plane");
    } else {
        normalVideo_ = std::make_shared<rt::Video>(int(VIDEO_W), int(VIDEO_H));
        normalVideo_->setX(VIDEO_X);
        normalVideo_->setY(VIDEO_Y);
        // Index 1 puts the picture above the view's lowest child and below the others; added at
        // the end it would cover them.
        if (view) view->addChildAt(normalVideo_, 1);
        log(this, "video object");
    }
    // layout may have run before this report; the plane gets the rectangle stored then.
    if (hasVideoRect_ && video_) {
        video_->setViewport(videoRect_);
        log(this, "video rect", videoRect_.x, videoRect_.y, videoRect_.width, videoRect_.height);
    }
    connection_ = std::make_shared<rt::VideoConnection>();
    connection_->addEventListener(rt::VideoStatusEvent::STATUS, this, &VPlayerAndroid::handleStatusEvent);
    connection_->connect();
}

void VPlayerAndroid::initStream() {
    // A second ready status must not replace a stream that is already in use.
    if (stream_ || !connection_) return;
    stream_ = connection_->createStream();
    if (!stream_) return;
    stream_->addEventListener(rt::VideoStatusEvent::STATUS, this, &VPlayerAndroid::handleStatusEvent);
    stream_->addEventListener(rt::VideoMetaEvent::META_DATA, this, &VPlayerAndroid::onMetaData);
    stream_->setBufferTime(BUFFER_SECONDS);
    if (video_)
        stream_->attach(video_);
    else if (normalVideo_)
        stream_->attach(std::shared_ptr<rt::VideoSurface>(normalVideo_, normalVideo_.get()));
    isReady_ = true;
    if (!waitVideo_.empty()) {
        // Copied first, because startPlaying takes a reference and clearing waitVideo_ would empty
        // the url.
        std::string url = waitVideo_;
        waitVideo_.clear();
        startPlaying(url);
    }
}

// Only the last url asked for before the stream exists is kept: after a and then b, only b plays.
void VPlayerAndroid::playVideo(const std::string& url) {
    if (!isReady_) {
        waitVideo_ = url;
        return;
    }
    startPlaying(url);
}

void VPlayerAndroid::startPlaying(const std::string& url) {
    if (status_ != STATUS_NOT_SET && status_ != STATUS_STOPPED) {
        stop4Clean_ = true;
        stream_->close();
    }
    showLoading(true);
    // Back to NOT_SET, so that the next BufferFull counts as the start of this cartoon and sets it
    // to playing.
    status_ = STATUS_NOT_SET;
    resetUI();
    stream_->play(url);
}

void VPlayerAndroid::resetUI() {
    uiStatus_ = UI_STATUS_NORMAL;
    onCtrlBarShow(true);
    lastCheck_ = rt::nowMs();
    if (view) view->setMouseChildren(true);
    fadeBar(1);
    if (ctrlBar_) ctrlBar_->reset();
    // The time stays off until the buffer is full, so the frame handler writes none into the bar
    // just reset.
    checkTime_ = false;
    reShow();
}

void VPlayerAndroid::reShow() {
    // Called for each new cartoon and by the player screen too, so it must not register the
    // handler twice.
    if (view && !view->hasListener(rt::Event::ENTER_FRAME, this, &VPlayerAndroid::doTick))
        view->addEventListener(rt::Event::ENTER_FRAME, this, &VPlayerAndroid::doTick);
}

void VPlayerAndroid::fadeBar(double alpha) {
    rt::DisplayObject* bar = barView();
    if (!bar) return;
    // A fade still running the other way would go on writing alpha against the new one.
    rt::Tween::killTweensOf(bar);
    rt::Tween::to(bar, FADE_SECONDS, {{"alpha", alpha}});
}

void VPlayerAndroid::showLoading(bool show) {
    if (loadingView_) loadingView_->setVisible(show);
}

// Hears both the connection and the stream: the ready status comes from the first and leads to the
// second.
void VPlayerAndroid::handleStatusEvent(rt::Event& e) {
    auto* ev = dynamic_cast<rt::VideoStatusEvent*>(&e);
    if (!ev) return;
    switch (ev->status) {
        case rt::VideoStatus::ConnectionReady:
            initStream();
            break;
        case rt::VideoStatus::BufferFull:
            showLoading(false);
            // Only a start changes the status. A BufferFull while paused just ends the spinner, so
            // the cartoon stays paused.
            if (status_ == STATUS_NOT_SET) {
                status_ = STATUS_PLAYING;
                startCheck();
                if (ctrlBar_) ctrlBar_->setPlay();
            }
            break;
        case rt::VideoStatus::PlayStop:
            // Only the end of the media completes a cartoon; the stop that
            // follows our own close says so by its cause.
            if (ev->cause != rt::StopCause::Ended) {
                stop4Clean_ = false;
                break;
            }
            showLoading(false);
            stopCheck();
            status_ = STATUS_STOPPED;
            if (ctrlBar_) ctrlBar_->setPause();
            // Comes after status_ is set to STOPPED: a listener that asks for the next cartoon at
            // once then leaves startPlaying nothing to close.
            onPlayComplete();
            break;
        case rt::VideoStatus::SeekStart:
            showLoading(false);
            // status_ says what to do after a seek, since a drag pauses the stream without
            // changing it. Playing, drag, release: the stream is paused, sought and resumed here.
            // A cartoon paused by the button stays paused.
            if (status_ == STATUS_PAUSED) {
                stream_->pause();
            } else {
                // A seek after the end plays the cartoon again.
                if (status_ == STATUS_STOPPED) status_ = STATUS_PLAYING;
                stream_->resume();
            }
            break;
        case rt::VideoStatus::SeekNotify:
            showLoading(true);
            break;
        case rt::VideoStatus::Paused:
            // The stream's pause for a slider drag is reported here as well, so the time is not
            // updated and the bar does not hide while the drag lasts.
            stopCheck();
            if (ctrlBar_) ctrlBar_->setPause();
            break;
        case rt::VideoStatus::Resumed:
            startCheck();
            if (ctrlBar_) ctrlBar_->setResume();
            break;
        case rt::VideoStatus::StreamNotFound:
            // The spinner would turn for ever: end it; the bar stays reset.
            log(this, "stream not found", ev->detail);
            showLoading(false);
            break;
        default:
            break;
    }
}

void VPlayerAndroid::onMetaData(rt::Event& e) {
    auto* ev = dynamic_cast<rt::VideoMetaEvent*>(&e);
    if (!ev) return;
    const auto& info = ev->info;
    log(this, "duration=" + logdetail::text(info.duration));
    log(this, "width=" + std::to_string(info.width));
    log(this, "height=" + std::to_string(info.height));
    for (const auto& [key, value] : info.other) log(this, key + "=" + value);
    // A missing, infinite or negative duration becomes 0, which onCtrlBarDragStop takes as nowhere
    // to seek to.
    duration_ = std::isfinite(info.duration) && info.duration > 0 ? info.duration : 0;
    if (duration_ != 0 && ctrlBar_) ctrlBar_->setDuration(duration_);
    if (info.width > 0 && info.height > 0) {
        // Divided as doubles: 1920 by 1080 gives 1.78, where whole numbers would give 1. Without a
        // size the last ratio stays.
        videoRatio_ = double(info.width) / double(info.height);
        log(this, "videoRatio", videoRatio_);
    }
}

void VPlayerAndroid::startCheck() {
    checkTime_ = checkUI_ = true;
    // Restarts the idle time, or a bar left alone during a long pause would hide at once on
    // resuming.
    lastCheck_ = rt::nowMs();
}

void VPlayerAndroid::stopCheck() {
    checkTime_ = checkUI_ = false;
    // With checkUI_ off the bar stays in view for as long as play is stopped. The test avoids a
    // second show event for a bar already there.
    if (uiStatus_ == UI_STATUS_HIDE) showBar();
}

// Leaves checkUI_ alone, so the caller decides whether the bar may hide again: onViewDown turns it
// on first, stopCheck leaves it off.
void VPlayerAndroid::showBar() {
    lastCheck_ = rt::nowMs();
    uiStatus_ = UI_STATUS_NORMAL;
    onCtrlBarShow(true);
    if (view) view->setMouseChildren(true);
    fadeBar(1);
}

void VPlayerAndroid::doTick(rt::Event&) {
    if (checkTime_ && ctrlBar_ && stream_) ctrlBar_->setTime(stream_->time());
    // After a last touch at 10000 the bar is still shown at 15000 and goes on the first frame
    // after that. The unsigned difference stays right when the counter wraps.
    if (checkUI_ && uiStatus_ == UI_STATUS_NORMAL && rt::nowMs() - lastCheck_ > HIDE_AFTER_MS) {
        onCtrlBarShow(false);
        checkUI_ = false;
        uiStatus_ = UI_STATUS_HIDE;
        // Stops the faded buttons from taking presses; the next press reaches the view, and
        // onViewDown brings the bar back.
        if (view) view->setMouseChildren(false);
        fadeBar(0);
    }
}

void VPlayerAndroid::onViewDown(rt::Event&) {
    if (uiStatus_ != UI_STATUS_HIDE) return;
    // The children took no input while the bar was away, so this press
    // works no button.
    checkUI_ = true;
    showBar();
}

void VPlayerAndroid::onViewMove(rt::Event&) {
    lastCheck_ = rt::nowMs();
}

// The bar's flag is not used; status_ decides. It is set before the stream is called, because the
// seek's SeekStart reads it to choose between pausing and resuming.
void VPlayerAndroid::onCtrlBarPlay(bool) {
    if (!stream_) return;
    switch (status_) {
        case STATUS_PAUSED:
            status_ = STATUS_PLAYING;
            stream_->resume();
            break;
        case STATUS_STOPPED:
            status_ = STATUS_PLAYING;
            stream_->seek(0);
            break;
        default:
            status_ = STATUS_PAUSED;
            stream_->pause();
            break;
    }
}

void VPlayerAndroid::onCtrlBarDragStart() {
    // status_ is left alone, so that the release knows whether to play on.
    if (stream_) stream_->pause();
}

void VPlayerAndroid::onCtrlBarDragStop(double fraction) {
    if (!stream_) return;
    if (duration_ <= 0) {
        // Nowhere to seek to: play on where the drag paused it.
        if (status_ == STATUS_PLAYING || status_ == STATUS_NOT_SET) stream_->resume();
        return;
    }
    // A fraction of 0.25 in a cartoon of 120 goes to 30; the SeekStart that follows resumes or
    // keeps the pause.
    stream_->seek(fraction * duration_);
}

void VPlayerAndroid::layout(double scale) {
    if (!view || !std::isfinite(scale)) return;
    // The video plane is not a child of the view, so the view's place and scale are worked in by
    // hand; the view must be placed first. With the view at 100, 20 and scale 0.5 this gives 122,
    // 45, 640 by 360.
    videoRect_ = {view->x() + VIDEO_X * scale, view->y() + VIDEO_Y * scale, VIDEO_W * scale, VIDEO_H * scale};
    hasVideoRect_ = true;
    if (video_) video_->setViewport(videoRect_);
}

void VPlayerAndroid::onActive(bool active) {
    if (active) {
        lastCheck_ = rt::nowMs();
        // A cartoon left while loading goes on loading on return.
        if (stream_ && (status_ == STATUS_PLAYING || status_ == STATUS_NOT_SET)) stream_->resume();
    } else if (stream_) {
        // status_ keeps its value, so a cartoon the user had paused is not started on return.
        stream_->pause();
    }
}

// Ends the cartoon but keeps the connection and the stream. playVideo works again afterwards, as
// resetUI puts the frame handler back.
void VPlayerAndroid::destroy() {
    if (view) view->removeEventListener(rt::Event::ENTER_FRAME, this, &VPlayerAndroid::doTick);
    if (stream_) {
        stop4Clean_ = true;
        stream_->close();
    }
    status_ = STATUS_NOT_SET;
    stopCheck();
}

void VPlayerAndroid::setFullScreen(bool full) {
    // Listeners run before the layout is saved or restored, so anything they move on entering full
    // screen is part of what is saved.
    dispatchEvent(rt::Event(full ? FULL_SCREEN : NORMAL_SCREEN));
    if (!view) return;
    if (vpBg_) vpBg_->setAlpha(full ? 0 : 1);
    rt::Stage* stage = vo::GameData::stage.get();
    if (!stage) stage = view->stage();
    const double W = stage ? stage->stageWidth() : DESIGN_WIDTH;
    const double H = stage ? stage->stageHeight() : 1080;
    const double k = W / DESIGN_WIDTH;
    rt::DisplayObject* bar = barView();
    // Saved only on the way in: a second call with full set would store the full-screen values and
    // lose the normal ones.
    if (full && !fullScreen_) {
        lastInfo_ = {};
        lastInfo_.viewX = view->x();
        lastInfo_.viewY = view->y();
        lastInfo_.viewScaleX = view->scaleX();
        lastInfo_.viewScaleY = view->scaleY();
        if (bar) {
            lastInfo_.barX = bar->x();
            lastInfo_.barY = bar->y();
        }
        if (vpBg_) {
            lastInfo_.bgW = vpBg_->width();
            lastInfo_.bgH = vpBg_->height();
        }
        lastInfo_.videoRect = videoRect_;
        if (loadingView_) {
            lastInfo_.loadingX = loadingView_->x();
            lastInfo_.loadingY = loadingView_->y();
            lastInfo_.loadingScaleX = loadingView_->scaleX();
            lastInfo_.loadingScaleY = loadingView_->scaleY();
        }
    }
    if (full) {
        double w, h;
        // The longer side is cut to keep the ratio. At 16:9, a stage of 2400 by 1080 gets 1920 by
        // 1080 at x 240, and one of 1600 by 1200 gets 1600 by 900 at y 150.
        if (W / H > videoRatio_) {
            w = H * videoRatio_;
            h = H;
        } else {
            w = W;
            h = W / videoRatio_;
        }
        videoRect_ = {(W - w) / 2, (H - h) / 2, w, h};
        // With the view unscaled at 0, 0 its children can be placed directly in stage units.
        view->setScale(1);
        view->setX(0);
        view->setY(0);
        if (vpBg_) {
            vpBg_->setWidth(W);
            vpBg_->setHeight(H);
        }
        if (bar) {
            bar->setX(0);
            // On a stage 2400 wide k is 1.25, so the bar starts 196.25 above the lower edge.
            bar->setY(H - BAR_HEIGHT * k);
        }
        if (loadingView_) {
            loadingView_->setScale(k);
            loadingView_->setX(videoRect_.x + videoRect_.width / 2);
            loadingView_->setY(videoRect_.y + videoRect_.height / 2);
        }
    } else if (fullScreen_) {
        // Reached only when leaving full screen; otherwise lastInfo_ may hold nothing but its
        // defaults.
        view->setScaleX(lastInfo_.viewScaleX);
        view->setScaleY(lastInfo_.viewScaleY);
        view->setX(lastInfo_.viewX);
        view->setY(lastInfo_.viewY);
        if (vpBg_) {
            vpBg_->setWidth(lastInfo_.bgW);
            vpBg_->setHeight(lastInfo_.bgH);
        }
        if (bar) {
            bar->setX(lastInfo_.barX);
            bar->setY(lastInfo_.barY);
        }
        videoRect_ = lastInfo_.videoRect;
        if (loadingView_) {
            loadingView_->setX(lastInfo_.loadingX);
            loadingView_->setY(lastInfo_.loadingY);
            loadingView_->setScaleX(lastInfo_.loadingScaleX);
            loadingView_->setScaleY(lastInfo_.loadingScaleY);
        }
    }
    // Set before placeVideoObject, which reads it to choose the units.
    fullScreen_ = full;
    placeVideoObject();
    if (video_) video_->setViewport(videoRect_);
}

void VPlayerAndroid::placeVideoObject() {
    if (!normalVideo_) return;
    // The video object follows the letterbox in full screen, where the view
    // is unscaled at the stage's origin.
    if (fullScreen_) {
        normalVideo_->setX(videoRect_.x);
        normalVideo_->setY(videoRect_.y);
        // The object was made 1280 by 720, so a letterbox 1920 wide needs a scale of 1.5.
        normalVideo_->setScaleX(videoRect_.width / VIDEO_W);
        normalVideo_->setScaleY(videoRect_.height / VIDEO_H);
    } else {
        // Back in the view's own units, where the view's scale sizes it; this is why layout only
        // touches the plane.
        normalVideo_->setX(VIDEO_X);
        normalVideo_->setY(VIDEO_Y);
        normalVideo_->setScale(1);
    }
}

}  // namespace ui::movies
