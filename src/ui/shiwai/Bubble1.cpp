/*
 * Gives the balloon target name "b1", which ClawnBubbles::targetNameOf reads.
 */
#include "ui/shiwai/Bubble1.h"

namespace ui::shiwai {

Bubble1::Bubble1() : Bubble("ui.shiwai.Bubble1") {
    setClassName("ui.shiwai.Bubble1");
    targetName = "b1";
}

}  // namespace ui::shiwai
