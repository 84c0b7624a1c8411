/*
 * Gives the balloon target name "b8", which ClawnBubbles::targetNameOf reads.
 */
#include "ui/shiwai/Bubble8.h"

namespace ui::shiwai {

Bubble8::Bubble8() : Bubble("ui.shiwai.Bubble8") {
    setClassName("ui.shiwai.Bubble8");
    targetName = "b8";
}

}  // namespace ui::shiwai
