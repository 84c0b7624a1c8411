#pragma once
#include <memory>

#include "rt/core/Object.h"
#include "rt/timeline/MovieClip.h"

namespace ui::base {
class InteractiveObj;
}

namespace ui::aiji {

class LuoTuo;

// The camel's saddle, drawn at the rider's seat in every frame of the camel
// and of its animations. All saddles share one rider: the saddle built last
// takes new riders, and a saddle put on screen while the rider sits in
// another saddle takes it over, so the rider stays on through kneeling,
// standing up and spitting. A press on a saddle with its rider pulls the
// rider off; on an empty saddle it counts as a tap on the camel.
class LuoTuoContainer : public rt::MovieClip {
public:
    static constexpr double RIDER_X = 8, RIDER_Y = 180;

    LuoTuoContainer();
    static LuoTuoContainer* instance() { return instance_.get(); }
    // The rider, when it really sits in a saddle; null otherwise (a rider
    // taken away by other means, a door or a scene's snapshot, is forgotten).
    static ui::base::InteractiveObj* rider();

    // Seats item, the old rider making room into the drop search.
    void handleDrop(const std::shared_ptr<ui::base::InteractiveObj>& item, LuoTuo* camel);

private:
    void onPress(rt::Event& e);
    void onAdded(rt::Event& e);

    static rt::Weak<LuoTuoContainer> instance_;
    static rt::Weak<ui::base::InteractiveObj> child_;
    rt::ListenerId addedId_ = 0;
};

}  // namespace ui::aiji
