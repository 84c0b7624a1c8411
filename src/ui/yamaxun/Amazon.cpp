/*
 * Runs the store's set-up first, then sets this forest's own items and width.
 */
#include "ui/yamaxun/Amazon.h"

#include "vo/AmazoneItems.h"

namespace ui::yamaxun {

Amazon::Amazon() : ui::Store("ui.yamaxun.Amazon") {}

void Amazon::initData() {
    ui::Store::initData();
    itemsData = vo::AmazoneItems::ITEMS;
    viewWidth = VIEW_WIDTH;
}

}  // namespace ui::yamaxun
