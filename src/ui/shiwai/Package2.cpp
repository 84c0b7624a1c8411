/*
 * Sets up a suitcase with two compartments; centres in the second rest no lower than y 14, well
 * above its floor at 76.
 */
#include "ui/shiwai/Package2.h"

namespace ui::shiwai {

Package2::Package2() : Package("ui.shiwai.Package2", {-72, -133, 155, 256}) {
    dropRects = {rt::Rect{-72, -90, 160, 180}, rt::Rect{-218, -84, 134, 160}};
    leftDropRect = rt::Rect{-218, -84, 134, 98};
}

}  // namespace ui::shiwai
