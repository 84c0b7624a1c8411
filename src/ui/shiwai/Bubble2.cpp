/*
 * Gives the balloon target name "b2", which ClawnBubbles::targetNameOf reads.
 */
#include "ui/shiwai/Bubble2.h"

namespace ui::shiwai {

Bubble2::Bubble2() : Bubble("ui.shiwai.Bubble2") {
    setClassName("ui.shiwai.Bubble2");
    targetName = "b2";
}

}  // namespace ui::shiwai
