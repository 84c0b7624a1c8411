/*
 * Gives the balloon target name "b3", which ClawnBubbles::targetNameOf reads.
 */
#include "ui/shiwai/Bubble3.h"

namespace ui::shiwai {

Bubble3::Bubble3() : Bubble("ui.shiwai.Bubble3") {
    setClassName("ui.shiwai.Bubble3");
    targetName = "b3";
}

}  // namespace ui::shiwai
