/*
 * Holds the one shared teapot channel, created at the first call.
 */
#include "ui/shiwai/ITeaPot.h"

namespace ui::shiwai {

core::Listener& ITeaPot::listener() {
    static core::Listener channel;
    return channel;
}

}  // namespace ui::shiwai
