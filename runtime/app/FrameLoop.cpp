/*
 * Runs one frame in a fixed order: input, audio, queued work and playheads, then ENTER_FRAME and
 * frame actions, then tweens and timers. Drawing comes last, so it shows what the earlier steps
 * changed.
 */
#include "app/FrameLoop.h"

#include "anim/Tweens.h"
#include "audio/Audio.h"
#include "core/MainQueue.h"
#include "display/Stage.h"
#include "events/EventDispatcher.h"
#include "time/Clock.h"
#include "time/Timers.h"
#include "timeline/Scheduler.h"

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
    // One clock reading moves tweens and timers to the same instant.
    uint32_t now = nowMs();
    Tweens::advance(now);
    Timers::advance(now);
    if (draw_) draw_();
}

}  // namespace rt
