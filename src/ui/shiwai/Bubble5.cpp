/*
 * Gives the balloon target name "b5", which ClawnBubbles::targetNameOf reads.
 */
#include "ui/shiwai/Bubble5.h"

namespace ui::shiwai {

Bubble5::Bubble5() : Bubble("ui.shiwai.Bubble5") {
    setClassName("ui.shiwai.Bubble5");
    targetName = "b5";
}

}  // namespace ui::shiwai
