/*
 * Builds a one-line text of a drag event, with flags as words and the phase as a number.
 */
#include "events/DragEvent.h"

namespace events {

std::string DragEvent::toString() const {
    return std::string("[DragEvent type=\"") + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") +
           " eventPhase=" + std::to_string(static_cast<int>(phase())) + "]";
}

}  // namespace events
