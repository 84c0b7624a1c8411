/*
 * Trades itself for a new Cloth when it first reaches the stage.
 */
#include "ui/base/PackageCloth.h"

#include "ui/base/Cloth.h"
#include "vo/ItemAction.h"

namespace ui::base {

PackageCloth::PackageCloth() : rt::MovieClip() {
    init();
}

PackageCloth::PackageCloth(const std::string& dottedName, int clothId) : rt::MovieClip(dottedName), clothId(clothId) {
    init();
    // init has just set the base name, so the dotted name must come after it.
    setClassName(dottedName);
}

void PackageCloth::init() {
    setClassName("ui.base.PackageCloth");
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &PackageCloth::onPackageAddedToStage);
}

void PackageCloth::onPackageAddedToStage(rt::Event&) {
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &PackageCloth::onPackageAddedToStage);
    rt::Container* p = parent();
    if (!p) return;
    // removeChild may drop the last outside reference while this handler still runs.
    auto keep = keepAlive();
    auto cloth = std::make_shared<Cloth>();
    cloth->selectFrame(clothId);
    cloth->setPosition(x(), y());
    cloth->doAction(vo::ItemAction(vo::ItemAction::RELEASED));
    // The cloth goes in first, while this object's index can still be asked.
    p->addChildAt(cloth, p->getChildIndex(this));
    p->removeChild(this);
}

}  // namespace ui::base
