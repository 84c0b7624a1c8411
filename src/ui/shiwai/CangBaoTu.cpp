/*
 * Turns a click into a call to the shared ad object's show.
 */
#include "ui/shiwai/CangBaoTu.h"

#include "ui/KelvoAds.h"

namespace ui::shiwai {

CangBaoTu::CangBaoTu() : Click2Play("ui.shiwai.CangBaoTu") {}

void CangBaoTu::handleClick() {
    ui::KelvoAds::getInstance()->show();
}

}  // namespace ui::shiwai
