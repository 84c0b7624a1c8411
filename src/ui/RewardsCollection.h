#pragma once
#include <memory>

#include "rt/display/Container.h"

namespace ui {

// The medal collection. In this configuration every medal counts as won and
// the layer shows nothing and never catches a press.
class RewardsCollection : public rt::Sprite {
public:
    static constexpr int MEDAL_PHOTOGRAPHY = 1;
    static constexpr int MEDAL_FOOD = 2;
    static constexpr int MEDAL_FASHION = 3;
    static constexpr int MEDAL_SHOPPING = 4;
    static constexpr int MEDAL_EXPLORER = 5;
    static constexpr int MEDAL_GREEN = 6;
    static constexpr int MEDAL_GAMING = 7;
    static constexpr int MEDAL_HAPPY = 8;
    static constexpr int MEDAL_FUNS = 9;
    static constexpr int MEDAL_TECH = 10;
    static constexpr int MEDAL_MAGICIAN = 11;
    static constexpr int MEDAL_DINOSAUR = 12;
    // Hidden egg n has the id 12 + n.

    static std::shared_ptr<RewardsCollection> getInstance();

    bool hasGot(int) const { return true; }
    void show(int = 0) {}

private:
    RewardsCollection();
};

}  // namespace ui
