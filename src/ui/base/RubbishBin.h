#pragma once
#include <memory>
#include <string>

#include "rt/core/Geometry.h"
#include "ui/base/DropContainer.h"

namespace ui::base {

// A bin that swallows droppable rubbish and sends it back to its birth place.
class RubbishBin : public DropContainer {
public:
    static constexpr double SWALLOW_SECONDS = 0.5;
    static rt::Rect mouthRect() { return {-67, -68, 144, 85}; }

    RubbishBin();

    // Inside the bin, above its back and below its front.
    std::shared_ptr<rt::Container> container;

    void handleDrop(const vo::TouchedPointItem& item) override;

protected:
    // Bins with their own art pass its symbol.
    explicit RubbishBin(const std::string& symbolName);
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void init();
};

}  // namespace ui::base
