#pragma once
#include <memory>

#include "ui/base/InteractiveContainer.h"

namespace ui::shiwai {

// A plate that can be carried about with what lies on it. World furniture
// fills it through addItem.
class Plante : public ui::base::InteractiveContainer {
public:
    static rt::Rect hitRect() { return {-50, -18, 100, 35}; }

    Plante();

    std::shared_ptr<rt::Sprite> objContainer;

    // Puts item on the plate where it stands on screen.
    void addItem(const std::shared_ptr<ui::base::InteractiveObj>& item);

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::shiwai
