#pragma once
#include <memory>

#include "rt/core/Geometry.h"
#include "rt/timeline/MovieClip.h"
#include "ui/base/IDrinkable.h"
#include "ui/base/InteractiveContainer.h"

namespace ui::shiwai {

struct TeaPotMoveData;

// The hall's tea cup: holds water, coffee or nothing, with or without a tea
// bag. Its `water` clip shows the state: 1 water, 2 coffee, 3 a bag in a
// filled cup, 4 a bag in an empty cup, the last frame empty. A bag is pulled
// out again by a press at the rim; the teapot fills an empty cup it passes.
class TeaCup : public ui::base::InteractiveContainer, public ui::base::IDrinkable {
public:
    static constexpr int WATER = 1;
    static constexpr int COFFEE = 2;
    static constexpr int BAG_IN_FILLED = 3;
    static constexpr int BAG_IN_EMPTY = 4;
    // Where the bag sits in the cup, and where a press pulls it out.
    static constexpr rt::Point BAG_POINT{8, -50};
    static constexpr rt::Point RIM_POINT{2, -43};
    static constexpr double RIM_RADIUS = 50;
    static constexpr double POT_DISTANCE = 120;
    // Where the teapot pours, from the cup's position.
    static constexpr rt::Point POUR_OFFSET{70, -172};

    TeaCup();

    std::shared_ptr<rt::MovieClip> water;
    // The bag that belongs to the cup; a hidden child while it is in.
    std::shared_ptr<ui::base::InteractiveObj> lastTea;

    // The frame shown; the last frame is empty.
    int content() const;
    int emptyFrame() const;
    bool isEmpty() const;
    void setContent(int n);

    void doDrink() override;
    void doAction(const vo::ItemAction& action) override;
    void onDown(rt::Event& e) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void onTeaPotMove(TeaPotMoveData& data);
    void pullBag(rt::Event& press);
};

}  // namespace ui::shiwai
