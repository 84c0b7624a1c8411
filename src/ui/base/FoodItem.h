#pragma once
#include <string>

#include "core/MessageData.h"
#include "rt/core/Object.h"
#include "rt/display/DisplayObject.h"
#include "ui/base/IEatable.h"
#include "ui/base/InteractiveObj.h"

namespace ui::base {

// The payload of "FOOD_MOVE" on GameData::foodListener: the food or drink
// being dragged, or null when nothing is offered any more.
struct FoodMoveData : core::MessageData {
    rt::Weak<rt::DisplayObject> obj;

    // Broadcasts one payload naming obj (or null) to every person.
    static void send(rt::DisplayObject* obj);
};

// The base of food: announces itself to persons while dragged and can be
// eaten once per trip (the flag clears on its way back).
class FoodItem : public InteractiveObj, public IEatable {
public:
    FoodItem();

    void reset() override;
    void doAction(const vo::ItemAction& action) override;
    bool canEat() override { return true; }
    void doEat() override { eated_ = true; }
    bool isEated() const { return eated_; }
    // Rotation 0, then back to the birth place.
    void doEatAndReborn();

protected:
    explicit FoodItem(const std::string& symbolName);

private:
    void init();
    bool eated_ = false;
};

}  // namespace ui::base
