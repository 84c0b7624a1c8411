/*
 * Looks up the four lamp holes by name once the base layer is built. A missing one is logged and
 * stays null, so users must check.
 */
#include "ui/shiwai/YouLeChangDark.h"

#include "log.h"

namespace ui::shiwai {

YouLeChangDark::YouLeChangDark()
    : DarkLayer("ui.shiwai.YouLeChangDark"),
      lamp1(findHole("lamp1")),
      lamp4(findHole("lamp4")),
      lamp5(findHole("lamp5")),
      lamp6(findHole("lamp6")) {}

rt::DisplayObjectPtr YouLeChangDark::findHole(const char* name) {
    auto hole = getChildByName(name);
    if (!hole) log(this, "no light hole", name);
    return hole;
}

}  // namespace ui::shiwai
