#pragma once
#include <memory>

#include "rt/core/Geometry.h"
#include "rt/display/Container.h"
#include "rt/events/EventDispatcher.h"

// A transition from one view to another in the same parent. The base shows
// nothing; subclasses draw into the mask container, which lies on top of
// the leaving view's parent until the transition ends with "MaskComplete".
class MaskController : public rt::EventDispatcher {
public:
    static constexpr const char* MASK_COMPLETE = "MaskComplete";

    MaskController(std::shared_ptr<rt::DisplayObject> from, std::shared_ptr<rt::DisplayObject> to);
    ~MaskController() override;

    virtual void start() {}
    // Lets both views go.
    void destroy();

    rt::Sprite* maskContainer() const { return maskContainer_.get(); }

protected:
    // Clears the views' masks, takes the mask container away and sends
    // "MaskComplete" on this object.
    void maskComplete();

    std::shared_ptr<rt::DisplayObject> from_;  // the view being left
    std::shared_ptr<rt::DisplayObject> to_;    // the view being entered
    std::shared_ptr<rt::Sprite> maskContainer_;
    rt::Rect viewRect_;  // the whole stage in the mask container's coordinates
};
