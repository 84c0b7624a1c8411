/*
 * Gives the balloon target name "b4", which ClawnBubbles::targetNameOf reads.
 */
#include "ui/shiwai/Bubble4.h"

namespace ui::shiwai {

Bubble4::Bubble4() : Bubble("ui.shiwai.Bubble4") {
    setClassName("ui.shiwai.Bubble4");
    targetName = "b4";
}

}  // namespace ui::shiwai
