/*
 * Builds the counter's stock and stands dropped items on its top. The constructor makes the
 * container first, since both placeCake and moveIn put things into it. Later drops join the same
 * container through handleDrop, which changes only their height.
 */
#include "ui/shiwai/PackageCenter.h"

#include "log.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/ArtMarker.h"
#include "ui/base/DropSearch.h"
#include "ui/base/InteractiveObj.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;

PackageCenter::PackageCenter() : DropContainer("ui.shiwai.PackageCenter") {
    setClassName("ui.shiwai.PackageCenter");
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    addChild(container);
    placeCake();
    // Tags drawn as direct children of the art go into the container with the cake and later
    // drops; a name the art lacks is skipped.
    for (const char* name : {"diao1", "diao2", "diao3"}) {
        if (auto tag = getChildByName(name)) moveIn(tag);
    }
}

void PackageCenter::placeCake() {
    auto spot = ui::base::takeMarker(*this, "cake");
    if (!spot) return;
    // The cake is created by name at run time, so an unregistered class gives null and the counter
    // still works without it.
    auto cake = std::dynamic_pointer_cast<rt::DisplayObject>(rt::ClassRegistry::tryCreate(CAKE_CLASS));
    if (!cake) {
        log(this, "no class", CAKE_CLASS, "cake spot left empty");
        return;
    }
    cake->setName("cake");
    cake->setPosition(spot->at.x, spot->at.y);
    container->addChild(cake);
}

void PackageCenter::moveIn(const std::shared_ptr<rt::DisplayObject>& view) {
    rt::Point p = ui::base::dropsearch::toLocal(view.get(), container.get());
    container->addChild(view);
    view->setPosition(p.x, p.y);
}

bool PackageCenter::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(this);
    // The whole width must lie strictly between -640 and 356, and the bottom above 44, a little
    // below the top.
    return r.left() > -640 && r.right() < 356 && r.bottom() < 44;
}

void PackageCenter::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    moveIn(obj);
    // The bottom is measured after moveIn, in container coordinates: at 10 the item drops by 22,
    // at 40 it rises by 8.
    obj->moveBy(0, TOP - obj->getValidRect(container.get()).bottom());
}

}  // namespace ui::shiwai
