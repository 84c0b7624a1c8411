/*
 * Keeps the lifecycle state of a clip activity: onPause, onResume, onStop and onStart go through
 * setState, which stores and traces each real change.
 */
#include "IClipActivity.h"

#include <string>

IClipActivity::IClipActivity(const std::string& dottedName) : rt::MovieClip(dottedName), TAG(dottedName) {
    setClassName(dottedName);
}

void IClipActivity::onPause() {
    if (state == static_cast<int>(vo::Constant::STATE_STARTED)) setState(vo::Constant::STATE_PAUSED);
}

void IClipActivity::onResume() {
    if (state == static_cast<int>(vo::Constant::STATE_PAUSED)) setState(vo::Constant::STATE_STARTED);
}

void IClipActivity::onStop() {
    setState(vo::Constant::STATE_STOPPED);
}

void IClipActivity::onStart(const std::any&) {
    setState(vo::Constant::STATE_STARTED);
}

void IClipActivity::setState(uint32_t next) {
    // A repeated state returns early, so a second onStart() in a row leaves no second trace.
    if (state == static_cast<int>(next)) return;
    state = static_cast<int>(next);
    // Lifecycle changes are rare; the trace lets scenarios follow them.
    log("state " + std::to_string(state));
}
