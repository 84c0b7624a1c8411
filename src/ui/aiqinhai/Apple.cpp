/*
 * Gives the shared Fruit behaviour the island's class name and apple type.
 */
#include "ui/aiqinhai/Apple.h"

#include "vo/Constant.h"

namespace ui::aiqinhai {

Apple::Apple() : Fruit("ui.aiqinhai.Apple") {
    setClassName("ui.aiqinhai.Apple");
    type = vo::Constant::TYPE_APPLE;
}

}  // namespace ui::aiqinhai
