/*
 * Runs dropped items along a belt and reports what the arch sees. handleDrop settles an item
 * vertically, and the end of that move calls startRide, which lists it in tickedItems. From then
 * on onTick advances each listed rider, gathers danger indexes in the scan zone and releases
 * riders past the exit. The combined result goes to showScan once per tick, which drives lamp,
 * screen and sounds.
 */
#include "ui/shiwai/SecurityMachine.h"

#include <algorithm>
#include <cmath>

#include "LogApp.h"
#include "controller/sound/SoundCtrller.h"
#include "controller/sound/ViewAndSound.h"
#include "core/Ticker.h"
#include "ui/base/DropSearch.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/Package.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using controller::sound::SoundCtrller;
using ui::base::InteractiveObj;
using vo::Constant;

// The order is tied to the screen's frames: index 0 shows frame 1 and index 5 frame 6. A seventh
// entry would land on frame 7, which is SCREEN_PASS.
const std::array<int32_t, 6> SecurityMachine::DANGERS = {Constant::TYPE_DIAN_ZUAN, Constant::TYPE_HAMMER,
                                                         Constant::TYPE_DIAN_JU,   Constant::TYPE_LIU_LIAN,
                                                         Constant::TYPE_DA_HUO_JI, Constant::TYPE_JIAN_DAO};

SecurityMachine::SecurityMachine() : DropContainer("ui.shiwai.SecurityMachine") {
    setClassName("ui.shiwai.SecurityMachine");
    controller::sound::ViewAndSound::getInstance().addItem(this, "FX_TRANS_BELT");
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    // Above the belt's two lowest art layers, below the arch and the screen.
    addChildAt(container, std::min(2, numChildren()));
    disacceptableList.push_back(Constant::TYPE_PERSON);
    alerm = getChild<rt::MovieClip>("alerm");
    dangerView = getChild<rt::MovieClip>("dangerView");
    if (alerm) alerm->gotoAndStop(ALARM_IDLE);
    if (dangerView) dangerView->gotoAndStop(SCREEN_START);
}

bool SecurityMachine::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(this);
    // Only the stretch left of x 71 takes drops, so an item cannot be put down near the exit.
    return r.left() > -717 && r.right() < 71 && r.bottom() > 78;
}

void SecurityMachine::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    LogApp::getInstance().logEvent("过安检");
    rt::Point p = ui::base::dropsearch::toLocal(obj.get(), container.get());
    container->addChild(obj);
    obj->setPosition(p.x, p.y);
    // The bottom comes to rest on the belt, between 85 - bottomOffset and 180.
    double bottom = obj->getValidRect(container.get()).bottom();
    // With bottomOffset 10, a bottom at 60 gives dy 15 and one at 200 gives -20; inside the band
    // dy stays 0.
    double dy = 0;
    if (bottom > 180) {
        dy = 180 - bottom;
    } else if (bottom + obj->bottomOffset < 85) {
        dy = 85 - bottom - obj->bottomOffset;
    }
    // The item has not moved yet, so the sort is told the offset it is about to get.
    ui::base::SortChildren::sort(container.get(), obj.get(), rt::Point{0, dy});
    // The callback holds the item weakly; if it is gone when the move ends, startRide receives
    // null and returns.
    rt::Weak<InteractiveObj> weak(obj.get());
    obj->moveBy(
        0, dy, [this, weak](const std::vector<std::any>&) { startRide(weak.get()); }, this);
}

void SecurityMachine::startRide(InteractiveObj* item) {
    // The item may have been picked up while it was still settling; then it has another parent and
    // must not ride.
    if (!item || item->parent() != container.get()) return;
    // Taken off and put back before the belt noticed: it rides once.
    bool riding = std::any_of(tickedItems.begin(), tickedItems.end(),
                              [item](const rt::Weak<InteractiveObj>& w) { return w.get() == item; });
    if (!riding) tickedItems.emplace_back(item);
    if (tickedItems.size() == 1) core::Ticker::getInstance().addListener(&SecurityMachine::onTick, this);
}

void SecurityMachine::onTick(core::TickInfo& tick) {
    // Holds the machine until the tick ends, whatever the calls below let go of.
    auto keep = keepAlive();
    std::vector<int> dangers;
    bool inZone = false;
    // The loop walks a copy because drop() erases from tickedItems.
    std::vector<rt::Weak<InteractiveObj>> riders = tickedItems;
    for (const auto& weak : riders) {
        InteractiveObj* item = weak.get();
        // A gone rider takes every gone entry with it.
        auto drop = [this, item] {
            tickedItems.erase(std::remove_if(tickedItems.begin(), tickedItems.end(),
                                             [item](const rt::Weak<InteractiveObj>& w) { return w.get() == item; }),
                              tickedItems.end());
        };
        if (!item || item->parent() != container.get()) {
            drop();
            continue;
        }
        // Scaled by elapsed time, so speed does not depend on the tick rate: 20 ms moves the item
        // 1.8 units.
        item->setX(item->x() + tick.dt * SPEED);
        // The item's x, not its edges, decides: it is scanned strictly between -211 and 189.
        if (std::abs(item->x() - SCAN_CENTRE) < SCAN_HALF) {
            inZone = true;
            // A suitcase adds the indexes of its contents, so one packed without dangerous items
            // still counts as in the zone and can pass.
            if (auto* suitcase = dynamic_cast<Package*>(item)) {
                std::vector<int> inside = suitcase->getDangeTypes();
                dangers.insert(dangers.end(), inside.begin(), inside.end());
            } else if (auto it = std::find(DANGERS.begin(), DANGERS.end(), item->type); it != DANGERS.end()) {
                dangers.push_back(static_cast<int>(it - DANGERS.begin()));
            }
        }
        if (item->x() > EXIT_X) {
            // Unlisted before the release, or a later tick could find it still on the belt past
            // EXIT_X and release it twice. It then moves on by half its width, with the belt
            // itself left out of the drop search.
            drop();
            item->moveByAndRelease({item->width() / 2, 0}, this);
        }
    }
    showScan(dangers, inZone);
}

void SecurityMachine::showScan(const std::vector<int>& dangers, bool inZone) {
    auto& sound = SoundCtrller::getInstance();
    // Returns true only when the state changes, so a sound starts once per change and not on every
    // tick.
    auto setAlarm = [this](int frame) {
        if (alarmState_ == frame) return false;
        alarmState_ = frame;
        if (alerm) alerm->gotoAndStop(frame);
        return true;
    };
    // Danger outranks a pass: one dangerous rider sets the warning even if others in the zone are
    // harmless.
    if (!dangers.empty()) {
        if (setAlarm(ALARM_WARNING)) sound.showFx("FX_WARNING");
        // Set on every tick, since the first danger can change while the lamp stays on warning.
        // With several, the rider listed first decides the picture.
        if (dangerView) dangerView->gotoAndStop(dangers.front() + 1);
    } else if (inZone) {
        if (setAlarm(ALARM_PASS)) {
            sound.showFx("FX_PASS");
            if (dangerView) dangerView->gotoAndStop(SCREEN_PASS);
        }
    } else {
        setAlarm(ALARM_IDLE);
        sound.stopFx("FX_WARNING");
        sound.stopFx("FX_PASS");
        // An empty zone shows the last frame of the screen's own art, whatever its length.
        if (dangerView) dangerView->gotoAndStop(dangerView->totalFrames());
    }
}

}  // namespace ui::shiwai
