/*
 * Steps the mouth's animations by hand, one frame per tick. wait and eat choose the clip through
 * takeFrame and start the stepping, and onTick advances it to its last frame. A finished wait
 * rests there, while a finished eat returns to frame 1 and sets the person back to NORMAL. On
 * joining the stage the mouth registers with its nearest Person ancestor.
 */
#include "ui/base/EatMouth.h"

#include "core/Ticker.h"
#include "ui/base/Person.h"

namespace ui::base {

EatMouth::EatMouth() : rt::MovieClip("ui.base.EatMouth") {
    init();
}

EatMouth::EatMouth(const std::string& symbolName) : rt::MovieClip(symbolName) {
    init();
}

EatMouth::~EatMouth() {
    core::Ticker::getInstance().removeListener(&EatMouth::onTick, this);
}

void EatMouth::init() {
    setClassName("ui.base.EatMouth");
    gotoAndStop(1);
    takeFrame(1);
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &EatMouth::onMouthAddedToStage);
}

void EatMouth::onMouthAddedToStage(rt::Event&) {
    for (rt::Container* p = parent(); p; p = p->parent()) {
        if (auto* owner = dynamic_cast<Person*>(p)) {
            person_ = owner;
            owner->registerMouth(this);
            return;
        }
    }
}

void EatMouth::takeFrame(int frame) {
    gotoAndStop(frame);
    // Looked up again after each jump, since the frames hold different clips.
    curView_ = numChildren() > 0 ? dynamic_cast<rt::MovieClip*>(getChildAt(0).get()) : nullptr;
    if (auto* v = curView_.get()) v->stop();
}

void EatMouth::wait() {
    if (currentFrame() != 1) takeFrame(1);
    rt::MovieClip* v = curView_.get();
    // A wait that has run out stays on its last frame; reset rewinds it.
    if (v && v->currentFrame() >= v->totalFrames()) return;
    startStepping();
}

void EatMouth::eat() {
    if (currentFrame() == 1) takeFrame(2);
    if (auto* v = curView_.get()) v->gotoAndStop(1);
    startStepping();
}

void EatMouth::reset() {
    if (currentFrame() != 1) takeFrame(1);
    if (auto* v = curView_.get()) v->gotoAndStop(1);
    stopStepping();
}

void EatMouth::startStepping() {
    stepping_ = true;
    core::Ticker::getInstance().addListener(&EatMouth::onTick, this);
}

void EatMouth::stopStepping() {
    stepping_ = false;
    core::Ticker::getInstance().removeListener(&EatMouth::onTick, this);
}

void EatMouth::onTick(core::TickInfo&) {
    if (!stepping_) return;
    rt::MovieClip* v = curView_.get();
    // A missing animation counts as one that has run out.
    if (v && v->currentFrame() < v->totalFrames()) {
        // A clip of 10 frames advances on nine ticks and ends on the tenth.
        v->gotoAndStop(v->currentFrame() + 1);
        return;
    }
    // Stopped before the person is told, so stepping started from setStatus is not cancelled here.
    stopStepping();
    if (currentFrame() == 2) {
        auto keep = keepAlive();
        takeFrame(1);
        if (auto* p = person_.get()) p->setStatus(Person::NORMAL);
    }
}

}  // namespace ui::base
