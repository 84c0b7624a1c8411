/*
 * Gives this skewer its class name; the behaviour comes from ShaoKaoFood.
 */
#include "ui/shiwai/ShaoKao3.h"

namespace ui::shiwai {

ShaoKao3::ShaoKao3() : ShaoKaoFood("ui.shiwai.ShaoKao3") {
    setClassName("ui.shiwai.ShaoKao3");
}

}  // namespace ui::shiwai
