#pragma once
#include <memory>
#include <vector>

#include "rt/display/Container.h"
#include "rt/events/EventDispatcher.h"
#include "rt/timeline/MovieClip.h"
#include "ui/movies/SlideCtrller.h"

namespace ui::movies {

// The player screen's strip of all cartoons: a row along the bottom on a
// pad, a column on the right on a phone. Built from the section's own list,
// so every item it shows has a cartoon; a tap on an item not playing sends
// "thumb clicked".
class ThumbsList : public rt::EventDispatcher, public SlideClient {
public:
    static constexpr double ITEM_W = 407, ITEM_H = 285, GAP = 27;
    static constexpr double TAP_DISTANCE = 50;  // screen pixels; exactly 50 is still a tap

    explicit ThumbsList(std::shared_ptr<rt::MovieClip> view);
    ~ThumbsList() override;

    void layout(double w, double h, double scale, bool isPad = false);
    void hide();
    void show();
    void setPlayed(int n);
    void handleSlideTouch(const rt::Point& start, const rt::Point& end) override;

    rt::MovieClip* view() const { return view_.get(); }
    rt::Sprite* itemContainer() const { return items_.get(); }
    const std::vector<std::shared_ptr<rt::Container>>& itemList() const { return itemList_; }
    SlideCtrller* scroller() const { return scroller_.get(); }
    bool isPad() const { return isPad_; }

private:
    std::shared_ptr<rt::MovieClip> view_;
    std::vector<std::shared_ptr<rt::Container>> itemList_;
    std::shared_ptr<rt::Sprite> items_;
    std::unique_ptr<SlideCtrller> scroller_;
    bool isPad_ = false;
    double w_ = 0, h_ = 0, s_ = 1;
};

}  // namespace ui::movies
