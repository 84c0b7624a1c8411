/*
 * Sets up a suitcase with two compartments; centres in the second rest no lower than y 5, well
 * above its floor at 66.
 */
#include "ui/shiwai/Package3.h"

namespace ui::shiwai {

Package3::Package3() : Package("ui.shiwai.Package3", {-87, -143, 164, 258}) {
    dropRects = {rt::Rect{-79, -90, 148, 156}, rt::Rect{-235, -90, 148, 156}};
    leftDropRect = rt::Rect{-235, -90, 148, 95};
}

}  // namespace ui::shiwai
