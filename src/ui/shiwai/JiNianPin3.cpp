/*
 * Builds the souvenir from its own symbol and class name.
 */
#include "ui/shiwai/JiNianPin3.h"

namespace ui::shiwai {

JiNianPin3::JiNianPin3() : JiNianPin("ui.shiwai.JiNianPin3") {
    setClassName("ui.shiwai.JiNianPin3");
}

}  // namespace ui::shiwai
