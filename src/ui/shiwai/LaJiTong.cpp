#include "ui/shiwai/LaJiTong.h"

#include <algorithm>

#include "controller/sound/SoundCtrller.h"
#include "rt/anim/Tween.h"
#include "ui/base/InteractiveObj.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;

LaJiTong::LaJiTong() : DropContainer("ui.shiwai.LaJiTong") {
    setClassName("ui.shiwai.LaJiTong");
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    disacceptableList.push_back(vo::Constant::TYPE_DIAO_PAI);
    // What is being swallowed cannot be picked up again.
    setMouseChildren(false);
}

bool LaJiTong::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || !obj->destroyable) return false;
    rt::Rect r = obj->getValidRect(this);
    rt::Rect m = mouthRect();
    double w = std::min(r.right(), m.right()) - std::max(r.left(), m.left());
    double h = std::min(r.bottom(), m.bottom()) - std::max(r.top(), m.top());
    return w >= 0 && h >= 0 && w >= 0.5 * r.width && h >= 0.5 * r.height;
}

void LaJiTong::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    // The bin has it now: a finger still down or a move under way ends here.
    obj->cancelPendingPress();
    obj->stopMove();
    obj->moveCompleteCallback.reset();
    moveKeepingPlace(obj, this);
    controller::sound::SoundCtrller::getInstance().showFx("FX_IN_RUBBISH");

    rt::Weak<InteractiveObj> weak(obj.get());
    rt::Weak<LaJiTong> bin(this);
    rt::Point end = swallowPoint();
    rt::TweenSequence()
        .to(obj.get(), LIFT_SECONDS, {{"y", obj->y() - LIFT}})
        .to(obj.get(), SHRINK_SECONDS, {{"scaleX", 0}, {"scaleY", 0}, {"x", end.x}, {"y", end.y}})
        .start([weak, bin] {
            InteractiveObj* o = weak.get();
            if (!o) return;
            auto keep = o->keepAlive();
            o->reborn();
            // An item whose own rebirth leaves it here (a cloth never goes
            // back) would stay as an invisible child of the bin: it is gone.
            LaJiTong* b = bin.get();
            if (b && o->parent() == b) {
                o->destroy();
                b->removeChild(o);
            }
        });
}

}  // namespace ui::shiwai
