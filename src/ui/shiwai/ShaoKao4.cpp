/*
 * Gives this skewer its class name; the behaviour comes from ShaoKaoFood.
 */
#include "ui/shiwai/ShaoKao4.h"

namespace ui::shiwai {

ShaoKao4::ShaoKao4() : ShaoKaoFood("ui.shiwai.ShaoKao4") {
    setClassName("ui.shiwai.ShaoKao4");
}

}  // namespace ui::shiwai
