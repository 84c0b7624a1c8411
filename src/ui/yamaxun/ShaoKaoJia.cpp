/*
 * Holds dropped items on a grate layer and works out the smoke afresh on each tick from two facts:
 * whether the grate has children and whether the torch is lit. Nothing has to report an item
 * leaving or the torch changing, because the next tick sees it. The ticker listener lasts from
 * constructor to destructor.
 */
#include "ui/yamaxun/ShaoKaoJia.h"

#include "core/Ticker.h"
#include "ui/base/InteractiveObj.h"
#include "ui/yamaxun/HuoBa.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::yamaxun {

using ui::base::InteractiveObj;

ShaoKaoJia::ShaoKaoJia() : DropContainer("ui.yamaxun.ShaoKaoJia") {
    setClassName("ui.yamaxun.ShaoKaoJia");
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    container_ = getChild<rt::Container>("container");
    if (!container_) {
        container_ = std::make_shared<rt::Sprite>();
        container_->setName("container");
        addChild(container_);
    }
    if (auto smoke = getChildByName("airMc")) {
        airMc_ = smoke.get();
        smoke->setVisible(false);
    }
    core::Ticker::getInstance().addListener(&ShaoKaoJia::onTick, this);
}

ShaoKaoJia::~ShaoKaoJia() {
    core::Ticker::getInstance().removeListener(&ShaoKaoJia::onTick, this);
}

HuoBa* ShaoKaoJia::fire() const {
    // Null when no child named "fire" is a HuoBa; onTick() then shows no smoke.
    return dynamic_cast<HuoBa*>(getChildByName("fire").get());
}

bool ShaoKaoJia::isSmoking() const {
    auto* smoke = airMc_.get();
    return smoke && smoke->visible();
}

void ShaoKaoJia::onTick(core::TickInfo&) {
    HuoBa* torch = fire();
    bool smoke = container_->numChildren() > 0 && torch && torch->isLit();
    if (auto* air = airMc_.get()) air->setVisible(smoke);
}

bool ShaoKaoJia::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(this);
    // The item must fit between -80 and 80 across and reach the grate in height: one from -70 to
    // -50 passes, while one from -100 to -65 ends too high.
    return r.left() > -80 && r.right() < 80 && r.bottom() > -62 && r.top() < -39;
}

void ShaoKaoJia::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj || !obj->parent()) return;
    // Goes through stage coordinates, so the item keeps its place on screen whatever offset the
    // grate layer has. It must be worked out before addChild() replaces the old parent.
    rt::Point p = container_->globalToLocal(obj->parent()->localToGlobal({obj->x(), obj->y()}));
    container_->addChild(obj);
    obj->setPosition(p.x, p.y);
}

}  // namespace ui::yamaxun
