/*
 * Keeps one position for a floor and its night layer, and attaches or detaches both as y moves
 * them in or out of range.
 */
#include "vo/FloorVo.h"

#include "ui/base/BaseFloor.h"
#include "ui/base/DarkLayer.h"

namespace vo {

namespace {
constexpr double ATTACH_RANGE = 1080;
}

FloorVo::FloorVo() {
    setClassName("vo.FloorVo");
}

FloorVo::~FloorVo() {
    // The listener captures this, so it must be gone before the slot is.
    if (view_ && addedId_) view_->unlisten(addedId_);
}

void FloorVo::setView(std::shared_ptr<ui::base::BaseFloor> floor) {
    if (view_ && addedId_) view_->unlisten(addedId_);
    addedId_ = 0;
    view_ = std::move(floor);
    if (!view_) return;
    x_ = view_->x();
    y_ = view_->y();
    addedId_ = view_->listen(
        rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) { onViewAdded(e); }, this);
}

void FloorVo::onViewAdded(rt::Event& e) {
    if (!view_ || e.target() != view_.get()) return;
    // A floor coming back shows where it was left.
    view_->setPosition(x_, y_);
}

void FloorVo::setX(double v) {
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

void FloorVo::setY(double v) {
    y_ = v;
    if (!view_) return;
    view_->setY(v);
    // Both ends count: 1080 attaches, 1081 detaches.
    const bool attach = v >= -ATTACH_RANGE && v <= ATTACH_RANGE;
    if (attach) {
        if (auto* c = container.get()) c->addChild(view_);
    } else if (view_->parent()) {
        view_->parent()->removeChild(view_.get());
    }
    if (dark) {
        dark->setY(v);
        // Follows the floor's real parent rather than attach, so with the container gone the night
        // layer is not shown alone.
        if (view_->parent()) {
            if (auto* c = darkContainer.get()) c->addChild(dark);
            if (dark->parent()) dark->update();
        } else if (dark->parent()) {
            dark->parent()->removeChild(dark.get());
        }
    }
    // Comes last, so the floor updates with its position and parent settled.
    if (view_->parent()) view_->update();
}

}  // namespace vo
