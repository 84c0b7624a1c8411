#pragma once
#include <memory>
#include <vector>

#include "core/TickInfo.h"
#include "rt/core/Geometry.h"
#include "rt/timeline/MovieClip.h"
#include "ui/base/DropContainer.h"

class MouseClick;

namespace ui::base {
class InteractiveObj;
}

namespace ui::shiwai {

class TeaCup;

// The hall's café counter: a coffee machine that brews into the cup under its
// spout, three cake plates, three cup hooks and its own person behind it.
// Dropped persons stand behind the counter; food goes onto the plates or the
// counter, empty cups onto the hooks, a cup put under the spout is filled
// with coffee, and anything else stands on the counter.
class CoffeeShop : public ui::base::DropContainer {
public:
    static constexpr int RESIDENT = 6;
    static constexpr rt::Point RESIDENT_POINT{-76, 351};
    static constexpr double PERSON_Y = 351;
    static constexpr double COUNTER_FOOT = 392;
    static constexpr double PUSH_FOOD = 50;   // food pushed off an occupied plate
    static constexpr double PUSH_HOOK = 200;  // cup pushed off an occupied hook
    static constexpr double PUSH_SPOUT = 100;
    static constexpr double HOOK_ROTATION = -45;
    static constexpr double HOOK_SECONDS = 0.2;

    CoffeeShop();
    ~CoffeeShop() override;

    // Behind the counter; the counter's nested-target container.
    std::shared_ptr<rt::Sprite> personContainer;
    std::shared_ptr<rt::Sprite> disk1, disk2, disk3;
    std::shared_ptr<rt::Sprite> cakeSprite;
    // Hooks 1 to 3, each a layer at the place of its cup.
    std::vector<std::shared_ptr<rt::Sprite>> cupSprites;
    std::shared_ptr<rt::Sprite> objContainer;
    // The machine: frame 1 idle, frame 2 brewing with the drip clip first.
    std::shared_ptr<rt::MovieClip> coffeeAni;
    // The spout slot: holds the cup standing under the spout.
    std::shared_ptr<rt::MovieClip> cupContainer;
    std::shared_ptr<MouseClick> machineClick;
    // The drip clip while a brew runs.
    std::shared_ptr<rt::MovieClip> coffeeDropAni;

    rt::Rect getPlaceArea() override { return {-489, -559, 1156, 1118}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    // The machine's tap: brews into the cup under the spout, unless brewing.
    void startMachine();
    bool isBrewing() const;
    // The cup standing under the spout, if any.
    TeaCup* cupUnderSpout() const;

private:
    std::shared_ptr<rt::Sprite> addLayer(const char* name);
    void setOutCakes();
    void takeResident();
    void onMachineClick(const rt::Point& stagePt);
    void onDripTick(core::TickInfo& info);
    void stopBrew();
    void dropCup(const std::shared_ptr<TeaCup>& cup);
    void dropFood(const std::shared_ptr<ui::base::InteractiveObj>& food);
    // Puts food on a plate centred at x with its bottom at bottom; food
    // already there is pushed down and dropped again.
    void putOnPlate(rt::Sprite* plate, const std::shared_ptr<ui::base::InteractiveObj>& food, double x, double bottom);
    // Into the object layer; its bottom moved by dy, then depth-sorted.
    void standOnCounter(const std::shared_ptr<ui::base::InteractiveObj>& item, double dy);
    void pushAside(rt::Container* layer, const ui::base::InteractiveObj* keep, double dy);
};

}  // namespace ui::shiwai
