#include "ui/f1/Photo.h"

#include "vo/Constant.h"

namespace ui::f1 {

Photo::Photo(rt::BitmapDataPtr picture) : InteractiveObj("ui.f1.Photo") {
    setClassName("ui.f1.Photo");
    type = vo::Constant::TYPE_PHOTO;
    // A used photo is thrown away instead of going home.
    canReborn = false;
    if (picture) {
        bmp = std::make_shared<rt::Bitmap>(std::move(picture), true);
        bmp->setPosition(PICTURE_X, PICTURE_Y);
        addChild(bmp);
    }
}

}  // namespace ui::f1
