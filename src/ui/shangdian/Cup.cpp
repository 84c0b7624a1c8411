/*
 * Replaces a cup with its pieces at the same spot and hands them the cup through view.
 */
#include "ui/shangdian/Cup.h"

#include <memory>

#include "ui/base/SortChildren.h"
#include "ui/shangdian/BrokenCup.h"

namespace ui::shangdian {

Cup::Cup() : FoodItem("ui.shangdian.Cup") {
    setClassName("ui.shangdian.Cup");
}

void Cup::breakup() {
    // Keeps the cup alive while this method runs, since removeChild may release its parent's
    // reference.
    auto self = std::dynamic_pointer_cast<ui::base::InteractiveObj>(keepAlive());
    rt::Container* home = parent();
    if (!self || !home) return;
    propsVo.clear();
    // A cup that comes back must not resume its old fall.
    yspeed = 0;
    auto broken = std::make_shared<BrokenCup>();
    broken->setPosition(x(), y());
    broken->view = self;
    home->addChild(broken);
    home->removeChild(this);
    ui::base::SortChildren::sort(home, broken.get());
}

}  // namespace ui::shangdian
