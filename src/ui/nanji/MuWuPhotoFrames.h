#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::nanji {

// The cabin's photo wall: photos pinned inside its frame, the last on top.
class MuWuPhotoFrames : public ui::base::DropContainer {
public:
    static rt::Rect innerRect() { return {-175, -126, 350, 252}; }

    MuWuPhotoFrames();

    std::shared_ptr<rt::Container> photoLayer;

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::nanji
