/*
 * Sorts the cartoon tiles of the list artwork into pages once, in init, then fits the screen to
 * its size and turns taps into actions. init has to come first, since layout, show and the touch
 * handling do nothing without the view and its content. The scroller made in layout hands touches
 * back through handleSlideTouch, which separates taps from drags and passes a tap to tileTest or
 * pageTest. Both find their target by geometry, and they share curPage_, the index in listPages_
 * of the page on view.
 */
#include "ui/movies/MovieList.h"

#include <algorithm>
#include <cmath>

#include "MouseTouch.h"
#include "controller/MoviesController.h"
#include "log.h"
#include "rt/display/TextField.h"
#include "rt/input/PointerEvent.h"
#include "vo/MovieEntry.h"

namespace ui::movies {

namespace {
// The instance sits in a function static that is built on first use. Returning the pointer by
// reference lets resetInstance empty the same slot that getInstance fills.
std::unique_ptr<MovieList>& slot() {
    static std::unique_ptr<MovieList> instance;
    return instance;
}

// The rectangle of a child in its parent's units, from its position and size.
rt::Rect placeOf(const rt::DisplayObject& d) {
    return {d.x(), d.y(), d.width(), d.height()};
}

// A null parent gives null, so lookups can be chained through artwork that lacks a layer.
std::shared_ptr<rt::Container> containerChild(const rt::Container* parent, const std::string& name) {
    return parent ? parent->getChild<rt::Container>(name) : nullptr;
}

void showFrame(const rt::Container* parent, const std::string& name, int frame) {
    if (auto clip = parent ? parent->getChild<rt::MovieClip>(name) : nullptr) clip->gotoAndStop(frame);
}
}  // namespace

// Digits must fill the rest of the name: "item" and "item1x" both give 0. The size check runs
// before the multiplication, so n is at most 100000 there and cannot pass 1000009, well within an
// int.
int numberAfter(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    int n = 0;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || n > 100000) return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

MovieList& MovieList::getInstance() {
    if (!slot()) slot().reset(new MovieList());
    return *slot();
}

// The view leaves the container before its owner is destroyed. The next getInstance makes a fresh
// list that needs init again.
void MovieList::resetInstance() {
    if (slot()) slot()->hide();
    slot().reset();
}

MovieList::MovieList() {
    setClassName("ui.movies.MovieList");
}

void MovieList::init(std::shared_ptr<rt::MovieClip> view, rt::Container* container) {
    view_ = std::move(view);
    container_ = container;
    content_ = containerChild(view_.get(), "content");
    if (!content_) {
        log(this, "list view without its content; the list stays empty");
        return;
    }
    auto& movies = controller::MoviesController::getInstance();
    const auto& list = movies.getMoviesConfig();
    // The page size is a divisor below, so a configured limit of 0 or less becomes 1.
    limit_ = std::max(1, movies.getMovieSetting().limit);
    std::string key = vo::movieLangKey();
    // The same frame number picks the language in the title, the introduction, the tile names and
    // the closing tile: 2 for "zh", 1 for other keys.
    int frame = key == "zh" ? 2 : 1;
    showFrame(containerChild(content_.get(), "cover").get(), "title", frame);
    showFrame(content_.get(), "intro", frame);

    int count = static_cast<int>(list.size());
    // Rounds up so a partly filled page counts: 25 cartoons at 12 a page give (25 + 11) / 12 = 3
    // pages.
    int pages = (count + limit_ - 1) / limit_;
    auto group = containerChild(content_.get(), "groupList");
    auto tiles = containerChild(content_.get(), "movieList");
    int p = 0;
    // Stops at the first page without a button in the artwork. Afterwards p is the number of pages
    // built, which the button loop further down relies on.
    for (; group && tiles && p < pages; ++p) {
        auto button = containerChild(group.get(), "b" + std::to_string(p + 1));
        if (!button) break;
        auto page = std::make_shared<rt::Sprite>();
        page->setName("p" + std::to_string(p));
        page->setPosition(tiles->x(), tiles->y());
        // The page takes no pointer events itself, because tileTest finds the tapped tile from
        // coordinates.
        page->setMouseEnabled(false);
        page->setMouseChildren(false);
        page->setVisible(p == 0);
        content_->addChild(page);
        listPages_.push_back(page);
        // Cartoon numbers start at 1. With 25 cartoons and a limit of 12, page 0 holds 1 to 12 and
        // page 2 holds only 25, so its button reads "25-25".
        int first = p * limit_ + 1, last = std::min(count, (p + 1) * limit_);
        if (auto txt = button->getChild<rt::TextField>("txt"))
            txt->setText(std::to_string(first) + "-" + std::to_string(last));
        setButton(p, p == 0);
        for (int n = first; n <= last; ++n) {
            auto tile = containerChild(tiles.get(), "item" + std::to_string(n));
            if (!tile) break;
            showFrame(tile.get(), "bg", 1);
            showFrame(tile.get(), "nameView", frame);
            if (auto time = tile->getChild<rt::TextField>("timeTxt")) time->setText(list[n - 1].version(key).time);
            // The local shared pointer keeps the tile alive between leaving the old layer and
            // joining the page. Its name goes with it, and tileTest reads the cartoon number from
            // that name.
            tiles->removeChild(tile.get());
            page->addChild(tile);  // the page sits where the tiles' layer does
        }
    }
    if (auto more = tiles ? containerChild(tiles.get(), "toBeContinued") : nullptr; more && !listPages_.empty()) {
        showFrame(more.get(), "txt", frame);
        // Art drawn for a longer list has a tile in the slot after the last
        // cartoon: the tile goes there rather than over a cartoon.
        auto next = tiles->getChildByName("item" + std::to_string(count + 1));
        // A free slot on the last page exists only if that page is not full. With 24 cartoons at
        // 12 a page, item25 would be the first place of a further page, so the closing tile keeps
        // its own position.
        if (next && count % limit_ != 0 && static_cast<int>(listPages_.size()) == pages)
            more->setPosition(next->x(), next->y());
        tiles->removeChild(more.get());
        listPages_.back()->addChild(more);
    }
    if (tiles) tiles->setVisible(false);  // what is left there has no cartoon
    // Buttons are named from b1, so b(p + 1) is the first one without a page. pageTest skips the
    // buttons hidden here.
    for (int b = p + 1; group; ++b) {
        auto button = group->getChildByName("b" + std::to_string(b));
        if (!button) break;
        button->setVisible(false);
    }
    if (auto back = content_->getChildByName("btnBack"))
        MouseTouch::addEventListener(back.get(), rt::PointerEvent::CLICK, this, &MovieList::onBack);
}

// Takes a page index from 0, while the button names count from 1. A missing button is ignored.
void MovieList::setButton(int page, bool current) {
    auto group = containerChild(content_.get(), "groupList");
    auto button = containerChild(group.get(), "b" + std::to_string(page + 1));
    if (!button) return;
    showFrame(button.get(), "bg", current ? 1 : 2);
    if (auto txt = button->getChild<rt::TextField>("txt")) txt->setColor(current ? CURRENT_COLOR : OTHER_COLOR);
}

void MovieList::layout(double w, double h) {
    if (!view_ || !content_) return;
    double s = w / 1920;
    view_->setPosition(0, 0);
    if (auto bg = view_->getChildByName("bg")) {
        bg->setPosition(0, 0);
        bg->setWidth(w);
        bg->setHeight(h);
    }
    content_->setScale(s);
    double y = content_->y();
    scroller_.reset();
    content_->setY(0);
    // The lowest y shows the end of the content with a margin of 60 design units. At scale 0.5, a
    // content height of 1000 and a screen height of 540 give -(1000 + 30 - 540) = -490. Content
    // that fits gives 0, so there is no way to scroll, and the bounds of the clamp below stay in
    // order.
    double lower = -std::max(0.0, content_->height() + 60 * s - h);
    content_->setY(std::clamp(y, lower, 0.0));  // a relayout keeps the place as far as it can
    // The limits depend on the screen size, so each layout makes a new scroller and has to set its
    // client again.
    scroller_ = std::make_unique<SlideCtrller>(content_.get(), "y", 0, lower, 0, view_.get());
    scroller_->client = this;
    log(this, "layout", w, h);
}

bool MovieList::isShowing() const {
    auto* c = container_.get();
    return view_ && c && view_->parent() == c;
}

void MovieList::show() {
    if (auto* c = container_.get(); view_ && c) c->addChild(view_);
}

void MovieList::hide() {
    if (isShowing()) container_.get()->removeChild(view_.get());
}

void MovieList::handleSlideTouch(const rt::Point& start, const rt::Point& end) {
    if (!content_) return;
    // The scroller's points are in the view's units; the test works in design units.
    rt::Point a = content_->globalToLocal(view_->localToGlobal(start));
    rt::Point b = content_->globalToLocal(view_->localToGlobal(end));
    log(this, "slideTouch", a, b);
    // Measuring in design units keeps the threshold the same at any scale. A move of 30 across and
    // 40 down is exactly 50 and already counts as a drag.
    if (std::hypot(a.x - b.x, a.y - b.y) >= TAP_DISTANCE) return;
    auto tiles = content_->getChildByName("movieList");
    auto group = content_->getChildByName("groupList");
    // init hides the movieList layer, but its y still marks where the tiles begin. The tiles are
    // tried first, so a point that falls in both zones goes to them.
    if (tiles && a.y > tiles->y() - 20)
        tileTest(a);
    else if (group && a.y > group->y() - 20 && a.y < group->y() + 100)
        pageTest(a);
}

void MovieList::tileTest(const rt::Point& p) {
    if (curPage_ < 0 || curPage_ >= static_cast<int>(listPages_.size())) return;
    auto& page = listPages_[curPage_];
    rt::Point q{p.x - page->x(), p.y - page->y()};
    for (const auto& child : page->children()) {
        // A tile's position is its top left corner here, unlike the page buttons, which are
        // centred on theirs. The first hit ends the search.
        if (!placeOf(*child).contains(q)) continue;
        log(this, "选择了视频", child->name());
        if (child->name() != "toBeContinued") {
            int n = numberAfter(child->name(), "item");
            if (n > 0) controller::MoviesController::getInstance().playVideo(n);
        }
        return;
    }
}

void MovieList::pageTest(const rt::Point& p) {
    auto group = containerChild(content_.get(), "groupList");
    if (!group) return;
    rt::Point q{p.x - group->x(), p.y - group->y()};
    for (int b = 1;; ++b) {
        auto button = group->getChildByName("b" + std::to_string(b));
        if (!button) return;
        if (!button->visible()) continue;
        double w = button->width(), h = button->height();
        // The button's position is its centre: at x 100 and width 80 it covers 60 to 140.
        if (!rt::Rect{button->x() - w / 2, button->y() - h / 2, w, h}.contains(q)) continue;
        log(this, "选择了组", b);
        int page = b - 1;
        // The range check also covers an empty listPages_, which the next line indexes with
        // curPage_.
        if (page == curPage_ || page >= static_cast<int>(listPages_.size())) return;
        listPages_[curPage_]->setVisible(false);
        listPages_[page]->setVisible(true);
        // The old button is repainted before curPage_ changes, as its index would be lost
        // afterwards.
        setButton(curPage_, false);
        curPage_ = page;
        setButton(curPage_, true);
        return;
    }
}

void MovieList::onBack(rt::Event&) {
    hide();
    controller::MoviesController::getInstance().hide();
}

}  // namespace ui::movies
