/*
 * Drives one frame as a fixed sequence of steps with optional hooks for input and drawing; the
 * order matters because later steps work on what earlier ones changed.
 */
#include "rt/frame/FrameLoop.h"

#include "rt/anim/Tweens.h"
#include "rt/audio/Audio.h"
#include "rt/core/MainQueue.h"
#include "rt/display/Stage.h"
#include "rt/events/EventDispatcher.h"
#include "rt/time/Clock.h"
#include "rt/time/Timers.h"
#include "rt/timeline/Scheduler.h"

namespace rt {

FrameLoop::FrameLoop(Stage& stage) : stage_(stage) {}

void FrameLoop::runFrame() {
    ++frames_;
    Scheduler::beginFrame();
    if (input_) input_();
    Audio::update();
    MainQueue::drain();
    Scheduler::advancePlayheads();
    Broadcaster::broadcast(Event::ENTER_FRAME);
    Scheduler::runFrameActions();
    // One reading serves both calls, so tweens and timers agree on the time.
    uint32_t now = nowMs();
    Tweens::advance(now);
    Timers::advance(now);
    if (draw_) draw_();
}

}  // namespace rt
