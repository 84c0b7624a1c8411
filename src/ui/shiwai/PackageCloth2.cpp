/*
 * Sets only the names and clothId 14; PackageCloth does the rest.
 */
#include "ui/shiwai/PackageCloth2.h"

namespace ui::shiwai {

PackageCloth2::PackageCloth2() : PackageCloth("ui.shiwai.PackageCloth2") {
    setClassName("ui.shiwai.PackageCloth2");
    clothId = 14;
}

}  // namespace ui::shiwai
