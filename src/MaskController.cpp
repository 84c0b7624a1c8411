/*
 * Sets up and ends a view transition: the constructor lays an empty container over the leaving
 * view's siblings and measures the stage in its coordinates, a subclass animates it, and
 * maskComplete() clears up before it reports the end.
 */
#include "MaskController.h"

#include "rt/display/Stage.h"

MaskController::MaskController(std::shared_ptr<rt::DisplayObject> from, std::shared_ptr<rt::DisplayObject> to)
    : from_(std::move(from)), to_(std::move(to)) {
    setClassName("MaskController");
    maskContainer_ = std::make_shared<rt::Sprite>();
    maskContainer_->setName("maskContainer");
    rt::Container* parent = from_ ? from_->parent() : nullptr;
    if (parent) parent->addChild(maskContainer_);
    rt::Stage* stage = maskContainer_->stage();
    double w = stage ? stage->stageWidth() : 0, h = stage ? stage->stageHeight() : 0;
    // The parent may be scaled or moved: under one scaled by 2 at the origin, a 1920 x 1080 stage
    // gives a 960 x 540 rectangle.
    rt::Point topLeft = maskContainer_->globalToLocal({0, 0});
    rt::Point bottomRight = maskContainer_->globalToLocal({w, h});
    viewRect_ = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

MaskController::~MaskController() = default;

void MaskController::destroy() {
    from_.reset();
    to_.reset();
}

void MaskController::maskComplete() {
    // A listener may drop the last reference to this transition.
    auto self = keepAlive();
    if (from_) from_->setMask(nullptr);
    if (to_) to_->setMask(nullptr);
    if (maskContainer_) {
        if (auto* parent = maskContainer_->parent()) parent->removeChild(maskContainer_.get());
        maskContainer_.reset();
    }
    // Sent last, so listeners find the container already gone from the parent's child list.
    dispatchEvent(rt::Event(MASK_COMPLETE));
}
