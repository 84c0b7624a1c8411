/*
 * Gives the balloon target name "b6", which ClawnBubbles::targetNameOf reads.
 */
#include "ui/shiwai/Bubble6.h"

namespace ui::shiwai {

Bubble6::Bubble6() : Bubble("ui.shiwai.Bubble6") {
    setClassName("ui.shiwai.Bubble6");
    targetName = "b6";
}

}  // namespace ui::shiwai
