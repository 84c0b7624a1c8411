/*
 * Makes a plain draggable item under the shield's class name.
 */
#include "ui/aiqinhai/DunPai.h"

namespace ui::aiqinhai {

DunPai::DunPai() : InteractiveObj("ui.aiqinhai.DunPai") {
    setClassName("ui.aiqinhai.DunPai");
}

}  // namespace ui::aiqinhai
