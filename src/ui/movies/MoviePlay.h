#pragma once
#include <memory>
#include <string>

#include "rt/display/Container.h"
#include "rt/timeline/MovieClip.h"
#include "ui/movies/ThumbsList.h"
#include "ui/movies/VPlayerAndroid.h"

namespace ui::movies {

// The player screen: background, back button, the player and the strip of
// all cartoons. Plays the chosen cartoon, moves on to the next one when it
// ends, switches on a strip tap and hides the strip and background in full
// screen. Shown unscaled at the container's origin, so its units are screen
// pixels, the units of the video plane.
class MoviePlay : public rt::Object {
public:
    static constexpr double PAD_RATIO = 1.4;  // w / h below this is a pad

    static MoviePlay& getInstance();
    static void resetInstance();

    void init(std::shared_ptr<rt::MovieClip> view, rt::Container* container);
    void layout(double w, double h);
    void show(int n);
    // The back button's work: back to the list screen.
    void back();

    rt::MovieClip* view() const { return view_.get(); }
    VPlayerAndroid* player() const { return player_.get(); }
    ThumbsList* strip() const { return strip_.get(); }
    rt::Shape* bgMask() const { return mask_.get(); }
    bool isPad() const { return isPad_; }
    int curIndex() const { return curIndex_; }
    bool isShowing() const;

private:
    MoviePlay();
    void playMovie(int n);
    void onComplete();
    void onActivate(bool active);

    std::shared_ptr<rt::MovieClip> view_;
    rt::Weak<rt::Container> container_;
    std::shared_ptr<VPlayerAndroid> player_;
    std::unique_ptr<ThumbsList> strip_;
    std::shared_ptr<rt::Shape> mask_;
    std::string lang_ = "en";
    bool isPad_ = false;
    int curIndex_ = 0;
    rt::ListenerId activateId_ = 0, deactivateId_ = 0;
    rt::Weak<rt::EventDispatcher> activeSource_;
};

}  // namespace ui::movies
