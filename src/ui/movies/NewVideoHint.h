#pragma once
#include <memory>

#include "rt/display/Container.h"
#include "rt/timeline/MovieClip.h"

namespace ui::movies {

// The modal popup that announces a new cartoon: a dimmed screen with the
// hint's view in the middle; its video button opens the section, its close
// button closes the hint. The wrapper takes every tap on its area.
class NewVideoHint : public rt::Object {
public:
    static constexpr uint32_t DIM_COLOR = 0x222222;
    static constexpr double DIM_ALPHA = 0.5;
    static constexpr double SHOW_SECONDS = 0.6;
    static constexpr double OVERSHOOT = 1.8;

    static NewVideoHint& getInstance();
    static void resetInstance();

    void init(std::shared_ptr<rt::MovieClip> view, rt::Container* container);
    void layout(double w, double h);
    void show();
    void hide();

    bool isShowing() const;
    rt::Sprite* wrapper() const { return wrapper_.get(); }
    rt::MovieClip* view() const { return view_.get(); }
    int langFrame() const { return langFrame_; }

private:
    NewVideoHint();

    std::shared_ptr<rt::MovieClip> view_;
    std::shared_ptr<rt::Sprite> wrapper_;
    std::shared_ptr<rt::Shape> dim_;
    rt::Weak<rt::Container> container_;
    int langFrame_ = 1;
};

}  // namespace ui::movies
