/*
 * Accepts photos dropped roughly on the frame and then nudges them inside a tighter inner
 * rectangle. The acceptance limits lie 13 to 17 units outside that rectangle, which leaves
 * handleDrop a small overlap to correct.
 */
#include "ui/nanji/MuWuPhotoFrames.h"

#include "ui/base/InteractiveObj.h"
#include "ui/nanji/CabinLayer.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::nanji {

using ui::base::InteractiveObj;

MuWuPhotoFrames::MuWuPhotoFrames() : DropContainer("ui.nanji.MuWuPhotoFrames") {
    setClassName("ui.nanji.MuWuPhotoFrames");
    acceptableList = {vo::Constant::TYPE_PHOTO};
    photoLayer = makeLayer(*this, {"photo1", "photo2"});
}

bool MuWuPhotoFrames::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(this);
    return r.left() > -188 && r.top() > -143 && r.right() < 192 && r.bottom() < 142;
}

void MuWuPhotoFrames::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    // The photo changes parent first, because the rectangle below and the final moveBy must both
    // be in photoLayer's coordinates.
    ui::shiwai::moveKeepingPlace(obj, photoLayer.get());
    rt::Rect r = obj->getValidRect(photoLayer.get());
    const rt::Rect in = innerRect();
    double dx = 0, dy = 0;
    // Each axis gets at most one correction: a left edge at -185 gives dx = 10, and a bottom at
    // 130 gives dy = -4.
    if (r.left() < in.left()) {
        dx = in.left() - r.left();
    } else if (r.right() > in.right()) {
        dx = in.right() - r.right();
    }
    if (r.top() < in.top()) {
        dy = in.top() - r.top();
    } else if (r.bottom() > in.bottom()) {
        dy = in.bottom() - r.bottom();
    }
    obj->moveBy(dx, dy);
}

}  // namespace ui::nanji
