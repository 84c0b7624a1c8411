/*
 * Builds the booklet from its own symbol and class name.
 */
#include "ui/shiwai/JiNianPin1.h"

namespace ui::shiwai {

JiNianPin1::JiNianPin1() : JiNianPin("ui.shiwai.JiNianPin1") {
    setClassName("ui.shiwai.JiNianPin1");
}

}  // namespace ui::shiwai
