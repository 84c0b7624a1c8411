// The camera: the live preview drawn from its floor, the tap test in stage
// pixels, the flash, the printed photo sliding out, and the next tap pushing
// the waiting photo out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameContent.h"
#include "SoundItemFixture.h"
#include "rt/assets/Library.h"
#include "rt/device/Analytics.h"
#include "ui/f1/Photo.h"
#include "ui/f1/UCamera.h"
#include "vo/Constant.h"

namespace {

using ui::f1::Photo;
using ui::f1::UCamera;

// The camera stands at (3537, 790) of its floor; the floor is shifted so that it shows at (937, 790).
constexpr double kFloorX = -2600;
constexpr double kCamX = 3537, kCamY = 790;
constexpr double kX = kCamX + kFloorX, kY = kCamY;
// Where the preview shows and where photos slide out (the art's markers preview and photoSlot).
constexpr double kPreviewX = -71, kSlotX = 95, kSlotY = -98;
// On the preview.
constexpr double kTapX = kX - 40, kTapY = kY - 40;

class CameraTest : public testbed::SoundItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.f1.UCamera"); }
    CameraTest() { rt::Analytics::install(analytics); }
    ~CameraTest() override {
        stage.removeChildren();
        rt::Analytics::install(nullptr);
    }
    void SetUp() override {
        if (!rt::Library::instance().has("ui.f1.UCamera")) GTEST_SKIP() << "no camera art";
        floor = addItem<rt::Sprite>(*scene, kFloorX, 0);
        paint(0xff0000);
        layer = addItem<rt::Sprite>(*floor, 0, 0);
        camera = addItem<UCamera>(*layer, kCamX, kCamY);
        ASSERT_TRUE(camera->light && camera->clickArea && camera->bmp);
        audio->clearPlays();
    }
    // The part of the floor the preview shows, in one colour.
    void paint(uint32_t rgb) {
        floor->graphics().clear();
        floor->graphics().beginFill(rgb);
        floor->graphics().drawRect(UCamera::VIEW_X, UCamera::VIEW_Y, 900, 560);
        floor->graphics().endFill();
    }
    void tap(double dx = 0, double dy = 0) {
        press(kMouse, kTapX, kTapY);
        release(kMouse, kTapX + dx, kTapY + dy);
    }
    Photo* waitingPhoto() const {
        auto& kids = camera->photoContainer->children();
        return kids.empty() ? nullptr : dynamic_cast<Photo*>(kids.back().get());
    }
    uint32_t previewPixel() const { return camera->bmpData->getPixel32(66, 40); }

    std::shared_ptr<rt::FakeAnalytics> analytics = std::make_shared<rt::FakeAnalytics>();
    std::shared_ptr<rt::Sprite> floor, layer;
    std::shared_ptr<UCamera> camera;
};

TEST_F(CameraTest, ThePreviewFollowsTheFloorWhileOnTheStage) {
    EXPECT_EQ(camera->bmpData->width(), UCamera::PREVIEW_W);
    EXPECT_EQ(camera->bmpData->height(), UCamera::PREVIEW_H);
    EXPECT_EQ(previewPixel() >> 24, 0u);  // clear before the first tick
    EXPECT_DOUBLE_EQ(camera->bmp->x(), kPreviewX);
    EXPECT_TRUE(camera->bmp->smoothing());
    frame(40);
    EXPECT_EQ(previewPixel(), 0xffff0000u);
    paint(0x0000ff);
    frame(40);
    EXPECT_EQ(previewPixel(), 0xff0000ffu);
    // Culled: the picture keeps what it last showed.
    scene->removeChild(floor.get());
    paint(0x00ff00);
    frame(40);
    EXPECT_EQ(previewPixel(), 0xff0000ffu);
}

TEST_F(CameraTest, ThePreviewIsDrawnAgainOnlyWhenWhatItShowsChanged) {
    frame(40);
    const uint64_t shown = camera->bmpData->version();
    frame(10);
    EXPECT_EQ(camera->bmpData->version(), shown);  // at rest
    floor->setX(kFloorX - 300);                      // the floor scrolled: the same view
    frame(10);
    EXPECT_EQ(camera->bmpData->version(), shown);
    auto box = addItem<rt::Sprite>(*layer, UCamera::VIEW_X + 430, UCamera::VIEW_Y + 260);
    box->graphics().beginFill(0x00ff00);
    box->graphics().drawRect(-60, -60, 120, 120);
    frame(1);
    EXPECT_EQ(previewPixel(), 0xff00ff00u);  // something new in view shows at once
    // Back where it showed, the culled camera draws what changed meanwhile.
    scene->removeChild(floor.get());
    box->setX(UCamera::VIEW_X + 100);
    scene->addChild(floor);
    frame(1);
    EXPECT_EQ(previewPixel(), 0xffff0000u);
}

TEST_F(CameraTest, ThePreviewShowsAStripUnderItAsItsPixelsChange) {
    auto pixels = std::make_shared<rt::BitmapData>(900, 560, 0xffff0000);
    auto strip = std::make_shared<rt::Bitmap>(pixels, true);
    strip->setPosition(UCamera::VIEW_X, UCamera::VIEW_Y);
    floor->addChildAt(strip, 0);
    floor->graphics().clear();
    frame(40);
    EXPECT_EQ(previewPixel(), 0xffff0000u);
    pixels->fill(0xff0000ff);
    frame(40);
    EXPECT_EQ(previewPixel(), 0xff0000ffu);
    strip->setBitmapData(std::make_shared<rt::BitmapData>(900, 560, 0xff00ff00));
    frame(40);
    EXPECT_EQ(previewPixel(), 0xff00ff00u);
}

TEST_F(CameraTest, ATapIsAReleaseByThePressingPointerWithinThirtyStagePixels) {
    struct Case {
        double scale;  // of the screen model
        double dx, dy;
        bool tap;
    };
    const Case cases[] = {
        {1, 0, 0, true},    {1, 29, 0, true},   {1, 30, 0, false},   {1, 21, 21, true},
        {1, 22, 22, false}, {0.5, 29, 0, true}, {0.5, 30, 0, false}, {2, 31, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " by " << c.dx << "," << c.dy);
        controller::ScreenSolution::getInstance().update(1920 * c.scale, 1080 * c.scale);
        audio->clearPlays();
        frame(40);
        tap(c.dx, c.dy);
        EXPECT_EQ(plays("FX_CAMERA"), c.tap ? 1 : 0);
        EXPECT_EQ(camera->light->visible(), c.tap);
        camera->light->setVisible(false);
        camera->light->gotoAndStop(1);
    }
    controller::ScreenSolution::getInstance().update(1920, 1080);
    // A release with no press on the camera is no tap.
    auto fresh = addItem<UCamera>(*layer, kCamX - 400, kCamY);
    press(kMouse, 100, 100);
    release(kMouse, kTapX - 400, kTapY);
    EXPECT_FALSE(fresh->light->visible());
}

TEST_F(CameraTest, AReleaseByAnotherFingerTakesNoPhoto) {
    stage.removeChildren();
    useTouch();
    floor = addItem<rt::Sprite>(*scene, kFloorX, 0);
    layer = addItem<rt::Sprite>(*floor, 0, 0);
    camera = addItem<UCamera>(*layer, kCamX, kCamY);
    stage.addChild(scene);
    press(1, kTapX, kTapY);
    press(2, 100, 100);
    release(2, kTapX + 5, kTapY);
    EXPECT_EQ(plays("FX_CAMERA"), 0);
    release(1, kTapX, kTapY);
    EXPECT_EQ(plays("FX_CAMERA"), 1);
}

TEST_F(CameraTest, TheFlashPrintsAPhotoThatSlidesOutAndCanThenBeTaken) {
    frame(40);
    tap();
    EXPECT_TRUE(camera->light->visible());
    EXPECT_EQ(plays("FX_CAMERA"), 1);
    frames(14, 40);
    EXPECT_EQ(waitingPhoto(), nullptr);
    frame(40);  // the flash's frame 16
    Photo* photo = waitingPhoto();
    ASSERT_NE(photo, nullptr);
    EXPECT_FALSE(camera->light->visible());
    EXPECT_FALSE(camera->light->isPlaying());
    ASSERT_EQ(analytics->calls().size(), 1u);
    EXPECT_EQ(analytics->calls()[0].name, "南极拍照");
    EXPECT_EQ(photo->type, vo::Constant::TYPE_PHOTO);
    EXPECT_DOUBLE_EQ(photo->x(), UCamera::PHOTO_X);
    EXPECT_DOUBLE_EQ(photo->y(), UCamera::PHOTO_Y);
    // A copy of the preview as it was.
    ASSERT_TRUE(photo->bmp && photo->bmp->bitmapData());
    EXPECT_NE(photo->bmp->bitmapData(), camera->bmpData);
    EXPECT_EQ(photo->bmp->bitmapData()->getPixel32(66, 40), 0xffff0000u);
    EXPECT_DOUBLE_EQ(camera->photoContainer->x(), kSlotX);
    EXPECT_DOUBLE_EQ(camera->photoContainer->y(), kSlotY);

    // The window opens over 0.5 s, easing out; the photo takes no press meanwhile.
    EXPECT_DOUBLE_EQ(camera->windowWidth(), 0);
    const double slotX = kX + kSlotX, slotY = kY + kSlotY + UCamera::PHOTO_Y;
    frames(6, 40);
    double w = camera->windowWidth();
    EXPECT_GT(w, UCamera::SLOT_W / 2);
    EXPECT_LT(w, UCamera::SLOT_W);
    ASSERT_TRUE(camera->photoContainer->scrollRect());
    EXPECT_DOUBLE_EQ(camera->photoContainer->scrollRect()->x, UCamera::SLOT_W - w);
    EXPECT_DOUBLE_EQ(camera->photoContainer->scrollRect()->width, w);
    // On the part of the photo already out.
    press(kMouse, slotX + 20, slotY);
    release(kMouse, slotX + 20, slotY);
    EXPECT_FALSE(photo->hasPendingPress());
    EXPECT_EQ(plays("FX_CAMERA"), 1);
    EXPECT_EQ(camera->photoCount, 0);
    frames(8, 40);
    EXPECT_DOUBLE_EQ(camera->windowWidth(), UCamera::SLOT_W);
    EXPECT_EQ(camera->photoCount, 1);
    press(kMouse, slotX + 20, slotY);
    EXPECT_TRUE(photo->hasPendingPress());
    release(kMouse, slotX + 20, slotY);
}

TEST_F(CameraTest, TapsInOneFrameFlashOnceAndALaterTapRestartsTheFlash) {
    frame(40);
    tap();
    tap();
    EXPECT_EQ(plays("FX_CAMERA"), 1);
    frames(15, 40);
    auto first = std::static_pointer_cast<Photo>(waitingPhoto()->keepAlive());
    frames(15, 40);  // the photo has slid out and waits

    tap();
    frames(5, 40);
    // Pushed 10 to the right and let go, without the camera.
    EXPECT_EQ(probe.count(events::DragEvent::DRAG_DROP), 1u);
    EXPECT_EQ(probe.seen.back().record->view.get(), first.get());
    EXPECT_EQ(probe.seen.back().lastHandler, camera.get());
    EXPECT_DOUBLE_EQ(first->x(), UCamera::PHOTO_X + UCamera::PUSH_ASIDE);
    // Restarted mid-flash: only the restarted flash prints.
    tap();
    EXPECT_EQ(camera->light->currentFrame(), 1);
    EXPECT_EQ(plays("FX_CAMERA"), 3);
    frames(14, 40);
    EXPECT_EQ(analytics->calls().size(), 1u);
    frame(40);
    EXPECT_EQ(analytics->calls().size(), 2u);
    ASSERT_NE(waitingPhoto(), nullptr);
    EXPECT_NE(waitingPhoto(), first.get());
    frames(20, 40);
    EXPECT_EQ(analytics->calls().size(), 2u);
    EXPECT_EQ(camera->photoCount, 2);
}

TEST_F(CameraTest, NothingIsDroppedOnTheCamera) {
    auto photo = addItem<Photo>(*scene, kX, kY);
    vo::TouchedPointItem record(photo.get());
    EXPECT_EQ(camera->findHandler(record), nullptr);
}

TEST_F(CameraTest, APhotoNeverComesBack) {
    auto photo = addItem<Photo>(*scene, 300, 300);
    EXPECT_EQ(photo->bmp, nullptr);
    photo->reborn();
    frames(30, 40);
    EXPECT_EQ(photo->parent(), nullptr);
}

}  // namespace
