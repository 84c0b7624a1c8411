/*
 * Runs the grill's smoke and frying loop by whether container holds food. The constructor starts
 * in the loaded state, and the first tick that finds container empty ends it and removes its own
 * listener. After that nothing polls until a drop brings the count to one and load() starts
 * everything again.
 */
#include "ui/shiwai/ShaoKaoLu.h"

#include "controller/sound/ViewAndSound.h"
#include "core/Ticker.h"
#include "ui/base/IEatable.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using controller::sound::ViewAndSound;
using ui::base::InteractiveObj;

ShaoKaoLu::ShaoKaoLu() : DropContainer("ui.shiwai.ShaoKaoLu") {
    setClassName("ui.shiwai.ShaoKaoLu");
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    container = std::make_shared<rt::Sprite>();
    // Under the grill's topmost art (its front).
    addChildAt(container, std::max(0, numChildren() - 1));
    for (const char* name : {"food1", "food2", "food3"}) {
        if (auto view = getChildByName(name)) moveKeepingPlace(view, container.get());
    }
    if (auto smoke = getChildByName("airMc")) airMc = smoke.get();
    ViewAndSound::getInstance().addItem(this, FRY_SOUND);
    // Registered without looking at the container: if the art brought no food, the first tick
    // switches the grill off.
    core::Ticker::getInstance().addListener(&ShaoKaoLu::onTick, this);
}

bool ShaoKaoLu::isLoaded() const {
    // The listener stands for the whole state, since load() and onTick() change it together with
    // smoke and sound. The const_cast only serves the lookup.
    return core::Ticker::getInstance().hasListener(&ShaoKaoLu::onTick, const_cast<ShaoKaoLu*>(this));
}

void ShaoKaoLu::onTick(core::TickInfo&) {
    if (container->numChildren() > 0) return;
    if (auto* smoke = airMc.get()) smoke->setVisible(false);
    core::Ticker::getInstance().removeListener(&ShaoKaoLu::onTick, this);
    ViewAndSound::getInstance().removeItem(FRY_SOUND);
}

void ShaoKaoLu::load() {
    if (auto* smoke = airMc.get()) smoke->setVisible(true);
    // Registered once, however often food comes back before a tick.
    if (!ViewAndSound::getInstance().items().count(FRY_SOUND)) ViewAndSound::getInstance().addItem(this, FRY_SOUND);
    core::Ticker::getInstance().addListener(&ShaoKaoLu::onTick, this);
}

bool ShaoKaoLu::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || !dynamic_cast<ui::base::IEatable*>(obj)) return false;
    // Touching the area x -162..140, y -198..-78 is enough; handleDrop corrects the height.
    return obj->getValidRect(this).intersects(grillRect());
}

void ShaoKaoLu::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    // Turned upright before measuring, because the rotation would change the rectangle used below.
    obj->setRotation(0);
    moveKeepingPlace(obj, container.get());
    rt::Rect r = obj->getValidRect(container.get());
    // The bottom edge must end within -197..-72: -50 gives dy -22, -210 gives dy 13.
    double dy = 0;
    if (r.bottom() > -72) {
        dy = -72 - r.bottom();
    } else if (r.bottom() < -197) {
        dy = -197 - r.bottom();
    }
    obj->moveBy(0, dy);
    ui::base::SortChildren::sort(container.get(), obj.get(), rt::Point{0, dy});
    // A count of one means the grill was empty before this drop; with more, the tick is still
    // running from earlier food.
    if (container->numChildren() == 1) load();
}

}  // namespace ui::shiwai
