#include "ui/shiwai/YouLeChang.h"

#include "vo/YouLeChangItems.h"

namespace ui::shiwai {

YouLeChang::YouLeChang() : BaseFloor("ui.shiwai.YouLeChang") {}

void YouLeChang::onConstructed() {
    BaseFloor::onConstructed();
    if (sized_) return;
    sized_ = true;
    // The base widens it by the two margins when the hall first reaches the stage.
    setScrollRect(rt::Rect{0, 0, VIEW_WIDTH, VIEW_HEIGHT});
}

void YouLeChang::initData() {
    BaseFloor::initData();
    itemsData = vo::YouLeChangItems::ITEMS;
}

}  // namespace ui::shiwai
