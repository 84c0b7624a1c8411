#include "ui/aiji/AiJi.h"

#include "ui/aiji/GuanZi.h"
#include "ui/base/InteractiveObj.h"
#include "vo/AiJiItems.h"

namespace ui::aiji {

AiJi::AiJi() : ui::Store("ui.aiji.AiJi") {}

void AiJi::initData() {
    ui::Store::initData();
    itemsData = vo::AiJiItems::ITEMS;
    viewWidth = VIEW_WIDTH;
    leftX = LEFT_X;
}

void AiJi::initUI() {
    ui::Store::initUI();
    // Items drawn into the world's art (the temple puzzles' pieces) stand on
    // the ground like placed ones: in the item layer, with a record.
    std::vector<std::shared_ptr<ui::base::InteractiveObj>> loose;
    for (const auto& child : children())
        if (auto item = std::dynamic_pointer_cast<ui::base::InteractiveObj>(child)) loose.push_back(item);
    for (const auto& item : loose) {
        const rt::Point at{item->x(), item->y()};
        itemsLayer->addChild(item);
        item->setPosition(at.x, at.y);
        putItem(item.get(), at);
    }
    if (!loose.empty()) update();
    // Set up during the first arrival: that arrival is not a re-entry.
    firstEntryEpoch_ = stageEpoch();
    listen(
        rt::Event::ADDED_TO_STAGE,
        [this](rt::Event& e) {
            if (e.target() == this && stageEpoch() != firstEntryEpoch_) reInit();
        },
        this);
}

void AiJi::reInit() {
    for (const auto& record : sceneItems)
        if (auto* jar = dynamic_cast<GuanZi*>(record->view().get())) jar->reback();
}

}  // namespace ui::aiji
