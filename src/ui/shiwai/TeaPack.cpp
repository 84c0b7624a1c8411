/*
 * Gives the tea bag the type that TeaCup lists as acceptable.
 */
#include "ui/shiwai/TeaPack.h"

#include "vo/Constant.h"

namespace ui::shiwai {

TeaPack::TeaPack() : InteractiveObj("ui.shiwai.TeaPack") {
    setClassName("ui.shiwai.TeaPack");
    type = vo::Constant::TYPE_TEA_PACK;
}

}  // namespace ui::shiwai
