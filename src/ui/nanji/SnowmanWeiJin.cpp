/*
 * Builds an interactive item with a fixed type by which drop targets can recognise it.
 */
#include "ui/nanji/SnowmanWeiJin.h"

#include "vo/Constant.h"

namespace ui::nanji {

SnowmanWeiJin::SnowmanWeiJin() : InteractiveObj("ui.nanji.SnowmanWeiJin") {
    setClassName("ui.nanji.SnowmanWeiJin");
    type = vo::Constant::TYPE_SNOW_MAN_WEI_JIN;
}

}  // namespace ui::nanji
