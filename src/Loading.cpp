/*
 * Fits the loading view to the screen with the scale and offsets from ScreenSolution, once on
 * joining the stage and again on each message from it until the view leaves the stage.
 */
#include "Loading.h"

#include "controller/ScreenSolution.h"

Loading::Loading() : rt::MovieClip("Loading") {
    setClassName("Loading");
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &Loading::onAdded);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &Loading::onRemoved);
}

void Loading::onAdded(rt::Event&) {
    controller::ScreenSolution::getInstance().addListener(&Loading::onResize, this);
    // The listener hears only later changes, so the current fit is applied here.
    layout();
}

void Loading::onRemoved(rt::Event&) {
    controller::ScreenSolution::getInstance().removeListener(&Loading::onResize, this);
}

void Loading::onResize(core::MessageData&) {
    layout();
}

void Loading::layout() {
    auto& screen = controller::ScreenSolution::getInstance();
    setScale(screen.scale);
    setPosition(screen.xOffset, screen.yOffset);
}
