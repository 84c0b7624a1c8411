/*
 * Builds the strip of cartoon items, lays it out and turns taps on it into events. The constructor
 * moves the items that have a cartoon into one container; layout places them and makes a new
 * scroller for that container. The scroller reports a release to handleSlideTouch, which finds the
 * item under the press and dispatches the event. The frame of an item's bg holds the playing mark:
 * setPlayed writes it and the tap handler reads it. Before the first layout there is no scroller,
 * so setPlayed only marks the item.
 */
#include "ui/movies/ThumbsList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "controller/MoviesController.h"
#include "log.h"
#include "rt/display/TextField.h"
#include "ui/movies/MovieList.h"
#include "ui/movies/ThumbEvent.h"
#include "vo/GameData.h"
#include "vo/MovieEntry.h"

namespace ui::movies {

ThumbsList::ThumbsList(std::shared_ptr<rt::MovieClip> view) : view_(std::move(view)) {
    setClassName("ui.movies.ThumbsList");
    std::string key = vo::movieLangKey();
    // The section's own list: the one the screen plays from.
    const auto& list = controller::MoviesController::getInstance().getMoviesConfig();
    items_ = std::make_shared<rt::Sprite>();
    items_->setName("items");
    // The items take no input themselves: the scroller listens for presses on the whole view, and
    // handleSlideTouch finds the item by its rectangle.
    items_->setMouseEnabled(false);
    items_->setMouseChildren(false);
    view_->addChild(items_);
    // Items are numbered from 1 without a gap; the first missing number ends the search.
    for (int n = 1;; ++n) {
        auto item = view_->getChild<rt::Container>("item" + std::to_string(n));
        if (!item) break;
        if (n > static_cast<int>(list.size())) {
            // More items in the art than cartoons: the spare ones stay out of sight.
            item->setVisible(false);
            continue;
        }
        itemList_.push_back(item);
        if (auto name = item->getChild<rt::MovieClip>("nameView")) name->gotoAndStop(vo::GameData::lang);
        item->setMouseChildren(false);
        if (auto bg = item->getChild<rt::MovieClip>("bg")) bg->gotoAndStop(1);
        if (auto time = item->getChild<rt::TextField>("timeTxt")) time->setText(list[n - 1].version(key).time);
        double x = item->x(), y = item->y();
        view_->removeChild(item.get());
        item->setPosition(x, y);
        items_->addChild(item);
    }
}

ThumbsList::~ThumbsList() = default;

void ThumbsList::layout(double w, double h, double s, bool isPad) {
    w_ = w, h_ = h, s_ = s, isPad_ = isPad;
    int n = static_cast<int>(itemList_.size());
    auto listBg = view_->getChildByName("listBg");
    // Destroying the old scroller kills its tween, which could otherwise move the items again
    // after they are put back to 0.
    scroller_.reset();
    items_->setPosition(0, 0);
    if (isPad) {
        if (listBg) listBg->setWidth(w), listBg->setHeight(300 * s);
        view_->setPosition(0, h - 300 * s);
        double total = (n * ITEM_W + std::max(0, n - 1) * GAP) * s;
        // Three items at scale 1 take 3 * 407 + 2 * 27 = 1275, so on a width of 1920 they start at
        // 322.5, centred. Five take 2143, too many to fit, and start at the gap, 27.
        double first = total < w ? (w - total) / 2 : GAP * s;
        for (int i = 0; i < n; ++i) {
            itemList_[i]->setPosition(first + i * (ITEM_W + GAP) * s, 8 * s);
            itemList_[i]->setScale(s);
        }
        // A strip measuring 2143 on a width of 1920 at scale 1 may move to -283. One that fits
        // gets 0, the same as the upper bound.
        double lower = -std::max(0.0, items_->width() + 60 * s - w);
        scroller_ = std::make_unique<SlideCtrller>(items_.get(), "x", 0, lower, 0, view_.get());
    } else {
        view_->setPosition(w - 460 * s, 0);
        if (listBg) listBg->setScaleX(s), listBg->setHeight(h);
        double total = (n * ITEM_H + std::max(0, n - 1) * GAP) * s;
        double first = total < h ? (h - total) / 2 : GAP * s;
        for (int i = 0; i < n; ++i) {
            itemList_[i]->setPosition(26 * s, first + i * (ITEM_H + GAP) * s);
            itemList_[i]->setScale(s);
        }
        double lower = -std::max(0.0, items_->height() + 60 * s - h);
        scroller_ = std::make_unique<SlideCtrller>(items_.get(), "y", 0, lower, 0, view_.get());
    }
    scroller_->client = this;
}

void ThumbsList::hide() {
    view_->setVisible(false);
}

void ThumbsList::show() {
    view_->setVisible(true);
}

void ThumbsList::setPlayed(int n) {
    for (const auto& item : itemList_)
        if (auto bg = item->getChild<rt::MovieClip>("bg")) bg->gotoAndStop(1);
    // A number outside the strip, such as 0, leaves no item marked.
    if (n < 1 || n > static_cast<int>(itemList_.size())) return;
    auto& item = itemList_[n - 1];
    if (auto bg = item->getChild<rt::MovieClip>("bg")) bg->gotoAndStop(2);
    if (!scroller_) return;
    // Brings the item's centre to the middle of the screen: at x 895 and width 407, on a width of
    // 1920, it is 960 - 1098.5 = -138.5. The first items would need a positive offset, which the
    // clamp turns into 0.
    double target = isPad_ ? w_ / 2 - (item->x() + item->width() / 2) : h_ / 2 - (item->y() + item->height() / 2);
    scroller_->slideTo(std::clamp(target, scroller_->minVal(), scroller_->maxVal()));
}

void ThumbsList::handleSlideTouch(const rt::Point& start, const rt::Point& end) {
    if (std::hypot(start.x - end.x, start.y - end.y) > TAP_DISTANCE) return;
    // The point comes in the view's units; taking off the scroll offset gives the items' own. With
    // the strip at -283, a press at 500 is tested at 783.
    rt::Point p{start.x - items_->x(), start.y - items_->y()};
    for (const auto& item : itemList_) {
        if (!rt::Rect{item->x(), item->y(), item->width(), item->height()}.contains(p)) continue;
        log(this, "click item", item->name());
        auto bg = item->getChild<rt::MovieClip>("bg");
        // Frame 2 marks the item being played; a tap on it ends here without an event.
        if (!bg || bg->currentFrame() == 1) {
            ThumbEvent event(ThumbEvent::THUMB_CLICKED, numberAfter(item->name(), "item"));
            dispatchEvent(event);
        }
        return;
    }
}

}  // namespace ui::movies
