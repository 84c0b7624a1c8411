/*
 * Sets only the names and clothId 15; PackageCloth does the rest.
 */
#include "ui/shiwai/PackageCloth1.h"

namespace ui::shiwai {

PackageCloth1::PackageCloth1() : PackageCloth("ui.shiwai.PackageCloth1") {
    setClassName("ui.shiwai.PackageCloth1");
    clothId = 15;
}

}  // namespace ui::shiwai
