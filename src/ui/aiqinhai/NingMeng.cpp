/*
 * Gives the shared fruit behaviour the lemon's class name and item type.
 */
#include "ui/aiqinhai/NingMeng.h"

#include "vo/Constant.h"

namespace ui::aiqinhai {

NingMeng::NingMeng() : Fruit("ui.aiqinhai.NingMeng") {
    setClassName("ui.aiqinhai.NingMeng");
    type = vo::Constant::TYPE_LEMON;
}

}  // namespace ui::aiqinhai
