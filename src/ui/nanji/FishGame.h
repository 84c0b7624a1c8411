#pragma once
#include <memory>
#include <vector>

#include "core/TickInfo.h"
#include "rt/timeline/MovieClip.h"
#include "ui/base/NormalSceneItem.h"

class MouseClick;

namespace ui::nanji {

// The ice-fishing hole. A tap casts (frame 2), the reel brings up a catch
// (frame 3) drawn from the end of a pool of catch numbers 1 to 9, shuffled;
// once the pool is empty every catch is number 4. The catch is pressed out
// of `items`; a tap puts an untaken catch back at the front of the pool.
class FishGame : public ui::base::NormalSceneItem {
public:
    static constexpr int IDLE = 1;
    static constexpr int CASTING = 2;
    static constexpr int REELING = 3;
    static constexpr int CATCHES = 9;
    static constexpr int NOTHING = 10;  // the frame of `items` that shows no catch
    static constexpr int ENDLESS = 4;   // the catch of an empty pool
    static constexpr double EMPTY_ODDS = 0.1;

    FishGame();
    ~FishGame() override;

    // The hole built last.
    static FishGame* getInstance();

    rt::Rect getPlaceArea() override { return {-230, 11, 426, 135}; }

    // Catch numbers; the next catch is the last one.
    std::vector<int> pool;

    // A catch sent back: appended at the end of the pool unless it is there.
    void doRecycle(int n);

    // The catch on offer (NOTHING when none).
    int offered() const { return offered_; }
    bool isStepping() const;
    // The clip that the hole steps: the first child of its frame.
    rt::MovieClip* currentClip() const { return cur_.get(); }
    rt::MovieClip* items() const;

private:
    void onTap(const rt::Point& pt);
    void onTick(core::TickInfo& info);
    void startReeling();
    int drawCatch();
    void listenItems(bool on);
    void onItemsDown(rt::Event& e);
    rt::MovieClip* frameClip();

    std::shared_ptr<MouseClick> click_;
    rt::Weak<rt::MovieClip> cur_;
    int offered_ = NOTHING;
    rt::ListenerId itemsListener_ = 0;
    rt::Weak<rt::MovieClip> listenedItems_;
};

}  // namespace ui::nanji
