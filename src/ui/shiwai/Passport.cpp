/*
 * Builds a plain InteractiveObj under its dotted name, overriding no behaviour.
 */
#include "ui/shiwai/Passport.h"

namespace ui::shiwai {

Passport::Passport() : InteractiveObj("ui.shiwai.Passport") {
    setClassName("ui.shiwai.Passport");
}

}  // namespace ui::shiwai
