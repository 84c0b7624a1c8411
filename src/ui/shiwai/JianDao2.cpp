/*
 * Gives these scissors their own symbol but the same type as JianDao.
 */
#include "ui/shiwai/JianDao2.h"

#include "vo/Constant.h"

namespace ui::shiwai {

JianDao2::JianDao2() : InteractiveObj("ui.shiwai.JianDao2") {
    setClassName("ui.shiwai.JianDao2");
    type = vo::Constant::TYPE_JIAN_DAO;
}

}  // namespace ui::shiwai
