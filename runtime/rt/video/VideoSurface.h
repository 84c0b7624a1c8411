#pragma once
#include <functional>

#include "rt/display/Bitmap.h"

namespace rt {

// Where a stream shows its pictures: the stage's video plane or a video
// object in the display list. Everything here runs on the main thread.
class VideoSurface {
public:
    virtual ~VideoSurface() = default;
    // The size, in pixels, the stream renders its pictures at; 0 shows none.
    virtual int pictureWidth() const = 0;
    virtual int pictureHeight() const = 0;
    // Takes a new picture of pictureWidth() x pictureHeight() (opaque,
    // premultiplied ARGB32); a picture of another size is dropped.
    virtual void present(BitmapDataPtr picture) = 0;
    // Drops the picture shown (the stream closed or was detached).
    virtual void clearPicture() = 0;

    // The attached stream hears of size changes here.
    void setResizeHandler(std::function<void()> handler) { resized_ = std::move(handler); }

protected:
    void sizeChanged() {
        if (resized_) resized_();
    }

private:
    std::function<void()> resized_;
};

// The display-list video object: shows the latest picture in its own place,
// width x height in its own units, beneath its later siblings.
class Video : public Bitmap, public VideoSurface {
public:
    Video(int width = 320, int height = 240);
    int pictureWidth() const override { return width_; }
    int pictureHeight() const override { return height_; }
    void present(BitmapDataPtr picture) override;
    void clearPicture() override { setBitmapData(nullptr); }
    // The box stays width x height before the first picture too.
    Rect ownContentBounds() const override { return {0, 0, double(width_), double(height_)}; }

private:
    int width_, height_;
};

}  // namespace rt
