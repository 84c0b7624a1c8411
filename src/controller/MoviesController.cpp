#include "controller/MoviesController.h"

#include "LogApp.h"
#include "MouseTouch.h"
#include "rt/input/PointerEvent.h"

namespace controller {

MoviesController& MoviesController::getInstance() {
    static MoviesController* instance = new MoviesController();  // lives for the run
    return *instance;
}

MoviesController::MoviesController() {
    setClassName("controller.MoviesController");
}

void MoviesController::showNewVideoMessage() {
    // The hint would show once the list is ready; it never is here.
    hintAllowed_ = true;
}

void MoviesController::stopShowNewVideo() {
    hintAllowed_ = false;
}

void MoviesController::bindVideoBtn(const std::shared_ptr<rt::DisplayObject>& button) {
    if (!button) return;
    unbindVideoBtn();
    button_ = button.get();
    button->setVisible(switchedOn_);
    MouseTouch::addEventListener(button.get(), rt::PointerEvent::CLICK, this, &MoviesController::onVideoBtnClick);
}

void MoviesController::unbindVideoBtn() {
    if (auto* button = button_.get())
        MouseTouch::removeEventListener(button, rt::PointerEvent::CLICK, this, &MoviesController::onVideoBtnClick);
    button_ = nullptr;
}

void MoviesController::onVideoBtnClick(rt::Event&) {
    LogApp::getInstance().logEvent("点击动画片按钮");
    openSection();
}

void MoviesController::openSection() {
    // Switched off: there is no section to open.
}

}  // namespace controller
