/*
 * Binds the scissors to their symbol, class name and item type.
 */
#include "ui/shiwai/JianDao.h"

#include "vo/Constant.h"

namespace ui::shiwai {

JianDao::JianDao() : InteractiveObj("ui.shiwai.JianDao") {
    setClassName("ui.shiwai.JianDao");
    type = vo::Constant::TYPE_JIAN_DAO;
}

}  // namespace ui::shiwai
