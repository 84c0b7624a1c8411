/*
 * Builds a plain NormalSceneItem under its dotted name, overriding no behaviour.
 */
#include "ui/shiwai/Passport2.h"

namespace ui::shiwai {

Passport2::Passport2() : NormalSceneItem("ui.shiwai.Passport2") {
    setClassName("ui.shiwai.Passport2");
}

}  // namespace ui::shiwai
