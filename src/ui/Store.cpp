#include "ui/Store.h"

namespace ui {

Store::Store() {
    setClassName("ui.Store");
}

Store::Store(const std::string& symbolName) : ui::base::BaseFloor(symbolName) {}

void Store::onConstructed() {
    ui::base::BaseFloor::onConstructed();
    if (sized_) return;
    sized_ = true;
    // viewWidth comes from the world's initData, which has run by now.
    setScrollRect(rt::Rect{0, 0, viewWidth, VIEW_HEIGHT});
}

}  // namespace ui
