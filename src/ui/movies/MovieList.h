#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rt/display/Container.h"
#include "rt/timeline/MovieClip.h"
#include "ui/movies/SlideCtrller.h"

namespace ui::movies {

// The list screen: a cover, an introduction, page buttons and one page of
// cartoon tiles at a time, scrolled vertically. A tap on a tile plays that
// cartoon; the back button closes the section.
class MovieList : public rt::Object, public SlideClient {
public:
    static constexpr uint32_t CURRENT_COLOR = 0xED80AD;
    static constexpr uint32_t OTHER_COLOR = 0xCCCCCC;
    static constexpr double TAP_DISTANCE = 50;  // design units

    static MovieList& getInstance();
    static void resetInstance();

    void init(std::shared_ptr<rt::MovieClip> view, rt::Container* container);
    void layout(double w, double h);
    void show();
    void hide();
    void handleSlideTouch(const rt::Point& start, const rt::Point& end) override;

    rt::MovieClip* view() const { return view_.get(); }
    rt::Container* content() const { return content_.get(); }
    const std::vector<std::shared_ptr<rt::Sprite>>& listPages() const { return listPages_; }
    int curPage() const { return curPage_; }
    SlideCtrller* scroller() const { return scroller_.get(); }
    bool isShowing() const;

private:
    MovieList();
    void tileTest(const rt::Point& p);
    void pageTest(const rt::Point& p);
    void setButton(int page, bool current);
    void onBack(rt::Event& e);

    std::shared_ptr<rt::MovieClip> view_;
    std::shared_ptr<rt::Container> content_;
    rt::Weak<rt::Container> container_;
    int limit_ = 1;
    std::vector<std::shared_ptr<rt::Sprite>> listPages_;
    int curPage_ = 0;
    std::unique_ptr<SlideCtrller> scroller_;
};

// The number after a prefix in a child's name ("item12" -> 12), else 0.
int numberAfter(const std::string& name, const std::string& prefix);

}  // namespace ui::movies
