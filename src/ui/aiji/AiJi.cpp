#include "ui/aiji/AiJi.h"

#include "ui/aiji/GuanZi.h"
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
