/*
 * Sets up a suitcase with two compartments; centres in the second rest no lower than y 9, well
 * above its floor at 79.
 */
#include "ui/shiwai/Package1.h"

namespace ui::shiwai {

Package1::Package1() : Package("ui.shiwai.Package1", {-125, -150, 241, 276}) {
    dropRects = {rt::Rect{-73, -102, 136, 180}, rt::Rect{-225, -101, 136, 180}};
    leftDropRect = rt::Rect{-225, -101, 136, 110};
}

}  // namespace ui::shiwai
