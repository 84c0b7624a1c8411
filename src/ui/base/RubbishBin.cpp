/*
 * Takes in a destroyable item whose valid rect meets the mouth, shrinks it to nothing inside an
 * inner layer and then calls its reborn. Both constructors go through init, which sets the refused
 * types and builds that layer; canAcceptItem judges the overlap and handleDrop does the
 * swallowing.
 */
#include "ui/base/RubbishBin.h"

#include <sstream>

#include "controller/sound/SoundCtrller.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "ui/base/DropSearch.h"
#include "ui/base/InteractiveObj.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::base {

namespace {

std::string rectText(const rt::Rect& r) {
    std::ostringstream s;
    s << "(x=" << r.x << ", y=" << r.y << ", w=" << r.width << ", h=" << r.height << ")";
    return s.str();
}

}  // namespace

RubbishBin::RubbishBin() : DropContainer("ui.base.RubbishBin") {
    init();
}

RubbishBin::RubbishBin(const std::string& symbolName) : DropContainer(symbolName) {
    init();
}

void RubbishBin::init() {
    setClassName("ui.base.RubbishBin");
    using vo::Constant;
    disacceptableList = {Constant::TYPE_CART,     Constant::TYPE_PERSON,      Constant::TYPE_CLOTHE,
                         Constant::TYPE_GIFT_BOX, Constant::TYPE_MIE_HUO_QI,  Constant::TYPE_EGG,
                         Constant::TYPE_DOLL,     Constant::TYPE_NAN_GUA_CHE, Constant::TYPE_LUN_YI,
                         Constant::TYPE_DAN_JIA,  Constant::TYPE_COIN};
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    // Index 1 puts the layer just above the first child of the art; a symbol without children gets
    // index 0, which is still in range.
    addChildAt(container, std::min(1, numChildren()));
    setMouseChildren(false);
    stop();
    // The animation runs from frame 2 to its end and comes back to rest here.
    addFrameScript(1, [this] { stop(); });
}

bool RubbishBin::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || !obj->destroyable) return false;
    rt::Rect r = obj->getValidRect(this);
    bool hit = r.intersects(mouthRect());
    log(this, "canAcceptItem", rectText(r), rectText(mouthRect()), hit);
    return hit;
}

void RubbishBin::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    // Swallowed from under a finger still down: that press ends here.
    obj->cancelPendingPress();
    // Worked out before addChild changes the item's parent, so the item keeps its place on screen
    // when it changes layer.
    rt::Point p = dropsearch::toLocal(obj.get(), container.get());
    container->addChild(obj);
    obj->setPosition(p.x, p.y);
    // The callback holds the item weakly: if the item is gone when the tween ends, nothing
    // happens.
    rt::Weak<InteractiveObj> weak(obj.get());
    rt::TweenOptions options;
    options.onComplete = [weak] {
        if (auto* o = weak.get()) {
            // The tween leaves both scales at 0, so they are restored first or the item would come
            // back invisible.
            o->setScaleX(1);
            o->setScaleY(1);
            o->reborn();
        }
    };
    rt::Tween::to(obj.get(), SWALLOW_SECONDS, {{"scaleX", 0}, {"scaleY", 0}, {"x", 0}, {"y", -33}}, options);
    controller::sound::SoundCtrller::getInstance().showFx("FX_IN_RUBBISH_BIN");
    // Art with a single frame has no animation to run, so the bin just stays at rest.
    if (totalFrames() > 1) gotoAndPlay(2);
}

}  // namespace ui::base
