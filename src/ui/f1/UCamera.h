#pragma once
#include <memory>
#include <optional>

#include "core/TickInfo.h"
#include "rt/core/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/timeline/MovieClip.h"
#include "ui/base/DropContainer.h"

namespace ui::f1 {

class Photo;

// The camera: a live preview of the scene around it; a tap flashes and
// prints the preview as a photo that slides out of the slot on the right.
class UCamera : public ui::base::DropContainer {
public:
    static constexpr int PREVIEW_W = 132, PREVIEW_H = 81;
    // The part of the floor the preview shows: from this floor point, at this scale.
    static constexpr double VIEW_X = 3004, VIEW_Y = 12;
    static constexpr double VIEW_SCALE = 84 / 0.9 / 607;
    static constexpr double SLOT_W = 154, SLOT_H = 104;
    static constexpr double PHOTO_X = 77, PHOTO_Y = 52;
    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr int CAPTURE_FRAME = 16;
    // Stage pixels, whatever the screen's scale.
    static constexpr double TAP_DISTANCE = 30;
    static constexpr double PUSH_ASIDE = 10;

    UCamera();
    ~UCamera() override;

    // Where the preview shows and where photos slide out: the art's markers "preview" and "photoSlot".
    rt::Point previewAt, slotAt;
    std::shared_ptr<rt::DisplayObject> clickArea;
    std::shared_ptr<rt::MovieClip> light;
    // The preview picture and its view.
    rt::BitmapDataPtr bmpData;
    std::shared_ptr<rt::Bitmap> bmp;
    bool isCapturing = false;
    std::shared_ptr<rt::Sprite> photoContainer;
    int photoCount = 0;
    int touchedId = 0;
    std::optional<rt::Point> touchedPt;

    // Nothing is ever dropped on or into the camera.
    ui::base::IDropHandler* findHandler(const vo::TouchedPointItem&, ui::base::IDropHandler* = nullptr) override {
        return nullptr;
    }

    // The slot's window width, 0 closed to SLOT_W open.
    double windowWidth() const { return windowW_; }

private:
    void onAdded(rt::Event& e);
    void onTick(core::TickInfo& info);
    void onDown(rt::Event& e);
    void onUp(rt::Event& e);
    void onTap();
    void capture();
    void onSlideDone();
    void setWindow(double w);

    // The preview is drawn again only when something under the floor in its
    // view changed, or when its last drawing still changed its pixels (it
    // draws over what it showed).
    void watchFloor(rt::Container* floor);
    rt::Weak<rt::Container> watched_;
    const rt::Container* watchedAt_ = nullptr;
    uint64_t seen_ = 0;
    bool settled_ = false;

    double windowW_ = 0;
    // The photo waiting in the slot; the next tap pushes it out.
    rt::Weak<Photo> photo_;
};

}  // namespace ui::f1
