#pragma once
#include <memory>
#include <optional>

#include "rt/core/Geometry.h"
#include "ui/base/DropContainer.h"

namespace ui::base {

class AutoEscalator;
class InteractiveObj;

// A drop target holding a down and an up staircase. Its geometry values are
// set by the hall that places it; while one a test needs is unset, that test
// never passes, so an escalator without geometry takes nothing.
class BaseEscalator : public DropContainer {
public:
    static constexpr int REWARD = 15;

    BaseEscalator();
    explicit BaseEscalator(const std::string& symbolName);

    rt::Weak<AutoEscalator> downStairs;
    rt::Weak<AutoEscalator> upStairs;
    // What is dropped here stands in it.
    std::shared_ptr<rt::Sprite> container;

    // Dolls.
    std::optional<double> personX, personX2, personY, personLiftY;
    // Other items.
    std::optional<rt::Point> objPt1, objPt2;
    std::optional<double> objLeft, objBaseX, objBaseY;

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
    // A doll arriving from another floor: dir 1 to the down staircase, else the up one.
    void handleAutoPerson(InteractiveObj* person, int dir);

private:
    void init();
};

}  // namespace ui::base
