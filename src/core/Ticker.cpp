/*
 * Turns each frame event of one source into a TickInfo broadcast, timed with the runtime clock. No
 * tick arrives before init(), but listeners may register earlier because listener_ does not depend
 * on the source.
 */
#include "core/Ticker.h"

#include "rt/time/Clock.h"

namespace core {

Ticker& Ticker::getInstance() {
    static Ticker* instance = new Ticker();  // lives for the run
    return *instance;
}

Ticker::Ticker() {
    setClassName("core.Ticker");
}

void Ticker::init(rt::EventDispatcher& frameSource, uint32_t fps) {
    if (auto* old = source_.get()) old->removeEventListener(rt::Event::ENTER_FRAME, this, &Ticker::onEnterFrame);
    lastStamp_ = rt::nowMs();
    fps_ = fps;
    source_ = &frameSource;
    frameSource.addEventListener(rt::Event::ENTER_FRAME, this, &Ticker::onEnterFrame);
}

void Ticker::onEnterFrame(rt::Event&) {
    uint32_t now = rt::nowMs();
    uint32_t dt = now - lastStamp_;  // unsigned: survives the clock wrapping
    // Stamped before the pause check, so the first tick after a pause covers one frame and not the
    // whole pause.
    lastStamp_ = now;
    if (isPaused_) return;
    TickInfo info;
    info.dt = dt;
    // With dt 50 and fps 24 this is 0.05 * 24 = 1.2 frames.
    info.factor = dt / 1000.0 * fps_;
    listener_.broadcast(TICK, &info);
}

void Ticker::addListener(const std::string& key, std::function<void(TickInfo&)> fn, const rt::Object* thisObj) {
    if (!fn) return;
    listener_.addListener(
        TICK, key,
        [fn = std::move(fn)](MessageData& data) {
            if (auto* info = dynamic_cast<TickInfo*>(&data)) fn(*info);
        },
        thisObj);
}

void Ticker::removeListener(const std::string& key, const rt::Object* thisObj) {
    listener_.removeListener(TICK, key, thisObj);
}

}  // namespace core
