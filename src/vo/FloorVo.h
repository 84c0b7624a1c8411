#pragma once
#include <memory>

#include "rt/core/Object.h"
#include "rt/display/Container.h"

namespace ui::base {
class BaseFloor;
class DarkLayer;
}  // namespace ui::base

namespace vo {

// The game activity's slot for one floor: the floor and its night layer with
// the containers they go in, and one position pushed to both. The position is
// put back every time the floor reaches the stage again.
class FloorVo : public rt::Object {
public:
    FloorVo();
    ~FloorVo() override;

    std::shared_ptr<ui::base::BaseFloor> view() const { return view_; }
    // Takes the floor's current position as the slot's.
    void setView(std::shared_ptr<ui::base::BaseFloor> floor);

    rt::Weak<rt::Container> container;
    std::shared_ptr<ui::base::DarkLayer> dark;
    rt::Weak<rt::Container> darkContainer;

    double x() const { return x_; }
    double y() const { return y_; }
    // Moves floor and night layer and updates whichever is attached.
    void setX(double v);
    // Attaches the floor (and its night layer) while -1080 <= y <= 1080.
    void setY(double v);

private:
    void onViewAdded(rt::Event& e);

    std::shared_ptr<ui::base::BaseFloor> view_;
    rt::ListenerId addedId_ = 0;
    double x_ = 0;
    double y_ = 0;
};

}  // namespace vo
