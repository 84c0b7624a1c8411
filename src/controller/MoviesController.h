#pragma once
#include <memory>

#include "rt/core/Object.h"
#include "rt/display/DisplayObject.h"
#include "rt/events/Event.h"

namespace controller {

// The cartoon section's entry point. Nothing in this configuration loads the
// section's list, so the section stays switched off: the hint never shows
// and the bound cartoon button stays hidden.
class MoviesController : public rt::Object {
public:
    static MoviesController& getInstance();

    void showNewVideoMessage();
    void stopShowNewVideo();
    // Shows the button only while the section is switched on.
    void bindVideoBtn(const std::shared_ptr<rt::DisplayObject>& button);
    void unbindVideoBtn();

    bool isSwitchedOn() const { return switchedOn_; }
    bool hintAllowed() const { return hintAllowed_; }
    rt::DisplayObject* boundButton() const { return button_.get(); }

private:
    MoviesController();
    void onVideoBtnClick(rt::Event& event);
    void openSection();

    bool switchedOn_ = false;
    bool hintAllowed_ = false;
    rt::Weak<rt::DisplayObject> button_;
};

}  // namespace controller
