#include "ui/aiji/AiJi.h"

#include "vo/AiJiItems.h"

namespace ui::aiji {

AiJi::AiJi() : ui::Store("ui.aiji.AiJi") {}

void AiJi::initData() {
    ui::Store::initData();
    itemsData = vo::AiJiItems::ITEMS;
    viewWidth = VIEW_WIDTH;
    leftX = LEFT_X;
}

}  // namespace ui::aiji
