#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::aiqinhai {

// An instrument stand of the music stage; it holds one instrument, standing
// centred on it with its foot line at FOOT_Y.
class Stone : public ui::base::DropContainer {
public:
    static constexpr double LINE_Y = -52;
    static constexpr double FOOT_Y = -50;
    static constexpr double REACH_X = 70;

    Stone();
    std::shared_ptr<rt::Sprite> container;

    void addItem(const std::shared_ptr<ui::base::InteractiveObj>& item);
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::aiqinhai
