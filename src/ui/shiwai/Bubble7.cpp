/*
 * Gives the balloon target name "b7", which ClawnBubbles::targetNameOf reads.
 */
#include "ui/shiwai/Bubble7.h"

namespace ui::shiwai {

Bubble7::Bubble7() : Bubble("ui.shiwai.Bubble7") {
    setClassName("ui.shiwai.Bubble7");
    targetName = "b7";
}

}  // namespace ui::shiwai
