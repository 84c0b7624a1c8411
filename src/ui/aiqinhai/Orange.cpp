/*
 * Gives the shared fruit behaviour the orange's class name and item type.
 */
#include "ui/aiqinhai/Orange.h"

#include "vo/Constant.h"

namespace ui::aiqinhai {

Orange::Orange() : Fruit("ui.aiqinhai.Orange") {
    setClassName("ui.aiqinhai.Orange");
    type = vo::Constant::TYPE_ORANGE;
}

}  // namespace ui::aiqinhai
