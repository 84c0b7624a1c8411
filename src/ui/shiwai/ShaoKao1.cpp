/*
 * Gives this skewer its class name; the behaviour comes from ShaoKaoFood.
 */
#include "ui/shiwai/ShaoKao1.h"

namespace ui::shiwai {

ShaoKao1::ShaoKao1() : ShaoKaoFood("ui.shiwai.ShaoKao1") {
    setClassName("ui.shiwai.ShaoKao1");
}

}  // namespace ui::shiwai
