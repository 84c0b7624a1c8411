#include "ui/shiwai/Package4.h"

namespace ui::shiwai {

Package4::Package4() : Package("ui.shiwai.Package4", {-99, -184, 208, 258}) {
    // Starts with tag 2 in its slot but no tag object.
    dropRects = {rt::Rect{-75, -57, 168, 154}};
    inHandLimit = 150;
    if (diaoPaiView) diaoPaiView->gotoAndStop(2);
}

}  // namespace ui::shiwai
