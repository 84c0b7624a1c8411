/*
 * Gives this skewer its class name; the behaviour comes from ShaoKaoFood.
 */
#include "ui/shiwai/ShaoKao2.h"

namespace ui::shiwai {

ShaoKao2::ShaoKao2() : ShaoKaoFood("ui.shiwai.ShaoKao2") {
    setClassName("ui.shiwai.ShaoKao2");
}

}  // namespace ui::shiwai
