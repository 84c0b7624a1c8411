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
//
// Floor and Dark are display objects with an update() that redraws them for
// their position; the slot knows no more of them, so records stay below the
// views they hold (FloorVo names the game's two).
template <class Floor, class Dark>
class FloorSlot : public rt::Object {
public:
    static constexpr double ATTACH_RANGE = 1080;

    FloorSlot() { setClassName("vo.FloorVo"); }
    ~FloorSlot() override {
        if (view_ && addedId_) view_->unlisten(addedId_);
    }

    std::shared_ptr<Floor> view() const { return view_; }

    // Takes the floor's current position as the slot's.
    void setView(std::shared_ptr<Floor> floor) {
        if (view_ && addedId_) view_->unlisten(addedId_);
        addedId_ = 0;
        view_ = std::move(floor);
        if (!view_) return;
        x_ = view_->x();
        y_ = view_->y();
        addedId_ = view_->listen(
            rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) { onViewAdded(e); }, this);
    }

    rt::Weak<rt::Container> container;
    std::shared_ptr<Dark> dark;
    rt::Weak<rt::Container> darkContainer;

    double x() const { return x_; }
    double y() const { return y_; }

    // Moves floor and night layer and updates whichever is attached.
    void setX(double v) {
        x_ = v;
        if (view_) {
            view_->setX(v);
            if (view_->parent()) view_->update();
        }
        if (dark) {
            dark->setX(v);
            if (dark->parent()) dark->update();
        }
    }

    // Attaches the floor (and its night layer) while -1080 <= y <= 1080.
    void setY(double v) {
        y_ = v;
        if (!view_) return;
        view_->setY(v);
        const bool attach = v >= -ATTACH_RANGE && v <= ATTACH_RANGE;
        if (attach) {
            if (auto* c = container.get()) c->addChild(view_);
        } else if (view_->parent()) {
            view_->parent()->removeChild(view_.get());
        }
        if (dark) {
            dark->setY(v);
            if (view_->parent()) {
                if (auto* c = darkContainer.get()) c->addChild(dark);
                if (dark->parent()) dark->update();
            } else if (dark->parent()) {
                dark->parent()->removeChild(dark.get());
            }
        }
        if (view_->parent()) view_->update();
    }

private:
    void onViewAdded(rt::Event& e) {
        if (!view_ || e.target() != view_.get()) return;
        // A floor coming back shows where it was left.
        view_->setPosition(x_, y_);
    }

    std::shared_ptr<Floor> view_;
    rt::ListenerId addedId_ = 0;
    double x_ = 0;
    double y_ = 0;
};

using FloorVo = FloorSlot<ui::base::BaseFloor, ui::base::DarkLayer>;

}  // namespace vo
