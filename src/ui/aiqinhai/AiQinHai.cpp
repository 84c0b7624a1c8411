/*
 * Sets the island's items and limits, and turns a drop event into a coconut in the world. The
 * handler ignores an event without a point, and otherwise creates, places and releases the
 * coconut.
 */
#include "ui/aiqinhai/AiQinHai.h"

#include "events/ExEvent.h"
#include "log.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/InteractiveObj.h"
#include "vo/AiQinHaiItems.h"
#include "vo/StagePointData.h"

namespace ui::aiqinhai {

AiQinHai::AiQinHai() : ui::Store("ui.aiqinhai.AiQinHai") {
    addEventListener(YEZI_DROP, this, &AiQinHai::onYeZiDropped);
}

void AiQinHai::initData() {
    // The base runs first so that the values set below have the last word.
    ui::Store::initData();
    itemsData = vo::AiQinHaiItems::ITEMS;
    viewWidth = VIEW_WIDTH;
    maxX = MAX_X;
}

void AiQinHai::onYeZiDropped(events::ExEvent& e) {
    const auto* data = e.data<vo::StagePointData>();
    if (!data) {
        log(this, "YeZiDrop without its point; ignored");
        return;
    }
    auto coconut = std::dynamic_pointer_cast<ui::base::InteractiveObj>(rt::ClassRegistry::tryCreate(YEZI_CLASS));
    if (!coconut) {
        log(this, "no coconut class", YEZI_CLASS);
        return;
    }
    const rt::Point p = globalToLocal(data->pt);
    coconut->setPosition(p.x, p.y);
    addChild(coconut);
    // The release starts from the current place, so position and parent must be set before it.
    coconut->moveByAndRelease({0, 0});
}

}  // namespace ui::aiqinhai
