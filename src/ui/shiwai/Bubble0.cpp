/*
 * Gives the balloon target name "b0", which ClawnBubbles::targetNameOf reads.
 */
#include "ui/shiwai/Bubble0.h"

namespace ui::shiwai {

Bubble0::Bubble0() : Bubble("ui.shiwai.Bubble0") {
    setClassName("ui.shiwai.Bubble0");
    targetName = "b0";
}

}  // namespace ui::shiwai
