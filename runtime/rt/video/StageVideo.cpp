/*
 * Keeps a viewport rectangle and one picture, and draws that picture scaled into the rectangle.
 * The viewport's rounded size is what pictureWidth() and pictureHeight() ask of a stream; the
 * stream answers through present(), which takes only that size. A change of the rounded size calls
 * the resize handler. StageVideos owns the single plane, and its enabled flag decides whether the
 * plane is listed and painted.
 */
#include "rt/video/StageVideo.h"

#include <cairo.h>

#include <cmath>

#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/DisplayObject.h"

namespace rt {

void StageVideo::setViewport(const Rect& r) {
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height) ||
        r.width < 0 || r.height < 0) {
        trace("[StageVideo] viewport with a bad size ignored");
        return;
    }
    // The getters read viewport_, so the old size is taken before the assignment. A move, or a
    // change from 640.2 to 640.4 wide (both 640 pixels), repaints without calling the resize
    // handler.
    int oldW = pictureWidth(), oldH = pictureHeight();
    viewport_ = r;
    DisplayObject::markChanged();
    if (pictureWidth() != oldW || pictureHeight() != oldH) sizeChanged();
}

int StageVideo::pictureWidth() const {
    return std::min(int(std::lround(viewport_.width)), BitmapData::kMaxSide);
}

int StageVideo::pictureHeight() const {
    return std::min(int(std::lround(viewport_.height)), BitmapData::kMaxSide);
}

void StageVideo::present(BitmapDataPtr picture) {
    // A picture rendered for an earlier viewport size can still arrive here; dropping it leaves
    // the last one shown.
    if (!picture || picture->width() != pictureWidth() || picture->height() != pictureHeight()) return;
    picture_ = std::move(picture);
    DisplayObject::markChanged();
}

void StageVideo::clearPicture() {
    if (!picture_) return;
    picture_.reset();
    DisplayObject::markChanged();
}

void StageVideo::paint(cairo_t* cr) const {
    if (!picture_ || viewport_.width <= 0 || viewport_.height <= 0) return;
    BitmapData& pic = *picture_;
    // The cairo surface borrows the pixels without owning them, so it is destroyed before this
    // method returns, while picture_ still holds them.
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pic.pixels()),
                                                             CAIRO_FORMAT_ARGB32, pic.width(), pic.height(),
                                                             pic.width() * 4);
    cairo_save(cr);
    cairo_rectangle(cr, viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    cairo_clip(cr);
    cairo_translate(cr, viewport_.x, viewport_.y);
    // Makes up for rounding and for a picture older than the viewport: 100 pixels in a viewport
    // 100.4 wide are scaled by 1.004.
    cairo_scale(cr, viewport_.width / pic.width(), viewport_.height / pic.height());
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

StageVideos::StageVideos() : plane_(std::make_shared<StageVideo>()) {}

StageVideos& StageVideos::instance() {
    static StageVideos videos;
    return videos;
}

void StageVideos::setPlaneEnabled(bool enabled) {
    enabled_ = enabled;
    DisplayObject::markChanged();
}

std::vector<StageVideoPtr> StageVideos::planes() const {
    if (!enabled_) return {};
    return {plane_};
}

void StageVideos::addAvailabilityListener(std::function<void(bool)> listener, const Object* owner) {
    std::weak_ptr<void> life = owner ? owner->lifeToken() : std::weak_ptr<void>();
    bool hasOwner = owner != nullptr;
    MainQueue::post([this, listener = std::move(listener), life, hasOwner] {
        if (hasOwner && life.expired()) return;
        // Reads the flag when the task runs, so a switch made after registration but before that
        // still counts.
        listener(enabled_);
    });
}

void StageVideos::paint(cairo_t* cr) const {
    if (enabled_) plane_->paint(cr);
}

void StageVideos::reset() {
    enabled_ = true;
    plane_ = std::make_shared<StageVideo>();
    DisplayObject::markChanged();
}

}  // namespace rt
