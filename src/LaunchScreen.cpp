#include "LaunchScreen.h"

#include "rt/display/Stage.h"

LaunchScreen::LaunchScreen() : rt::MovieClip("LaunchScreen") {
    setClassName("LaunchScreen");
    bg_ = getChildByName("bg");
    title_ = getChildByName("title");
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &LaunchScreen::onAdded);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &LaunchScreen::onRemoved);
}

void LaunchScreen::onAdded(rt::Event&) {
    rt::Stage* stage = this->stage();
    if (!stage) return;
    if (!resizeId_) {
        stage_ = stage;
        // It shows before the shell's first screen fit, while the screen
        // model has no size yet, so it follows the stage itself rather than
        // the model's "RESIZE". The desktop has no orientation event: a turn
        // arrives as a resize.
        resizeId_ = stage->listen(
            rt::Event::RESIZE, [this](rt::Event&) { layout(); }, this);
    }
    layout();
}

void LaunchScreen::onRemoved(rt::Event&) {
    if (auto* stage = stage_.get()) stage->unlisten(resizeId_);
    resizeId_ = 0;
    stage_ = nullptr;
}

void LaunchScreen::layout() {
    rt::Stage* stage = this->stage();
    if (!stage) return;
    double w = stage->stageWidth(), h = stage->stageHeight();
    setPosition(0, 0);
    if (bg_) {
        bg_->setPosition(0, 0);
        bg_->setWidth(w);
        bg_->setHeight(h);
    }
    if (title_) {
        title_->setScale(w * 0.75 / 1050);
        title_->setPosition(w / 2, h / 2);
    }
}
