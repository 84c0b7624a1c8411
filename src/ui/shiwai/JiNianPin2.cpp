/*
 * Builds the booklet from its own symbol and class name.
 */
#include "ui/shiwai/JiNianPin2.h"

namespace ui::shiwai {

JiNianPin2::JiNianPin2() : JiNianPin("ui.shiwai.JiNianPin2") {
    setClassName("ui.shiwai.JiNianPin2");
}

}  // namespace ui::shiwai
