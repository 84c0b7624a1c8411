/*
 * Gives the item its own type, TYPE_DA_HUO_JI, to be recognised by.
 */
#include "ui/shiwai/DaHuoJi.h"

#include "vo/Constant.h"

namespace ui::shiwai {

DaHuoJi::DaHuoJi() : InteractiveObj("ui.shiwai.DaHuoJi") {
    setClassName("ui.shiwai.DaHuoJi");
    type = vo::Constant::TYPE_DA_HUO_JI;
}

}  // namespace ui::shiwai
