/*
 * Formats a thumb event as one line of text: its type, both flags and the phase number.
 */
#include "ui/movies/ThumbEvent.h"

namespace ui::movies {

std::string ThumbEvent::toString() const {
    return std::string("[ThumbEvent type=\"") + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") +
           " eventPhase=" + std::to_string(static_cast<int>(phase())) + "]";
}

}  // namespace ui::movies
