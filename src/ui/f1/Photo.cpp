#include "ui/f1/Photo.h"

#include "ui/base/ArtMarker.h"
#include "vo/Constant.h"

namespace ui::f1 {

Photo::Photo(rt::BitmapDataPtr picture) : InteractiveObj("ui.f1.Photo") {
    setClassName("ui.f1.Photo");
    type = vo::Constant::TYPE_PHOTO;
    // A used photo is thrown away instead of going home.
    canReborn = false;
    // The art marks where the picture sits on the card.
    auto spot = ui::base::takeMarker(*this, "picture");
    if (picture) {
        bmp = std::make_shared<rt::Bitmap>(std::move(picture), true);
        if (spot) bmp->setPosition(spot->at.x, spot->at.y);
        addChild(bmp);
    }
}

}  // namespace ui::f1
