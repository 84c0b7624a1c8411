/*
 * Builds the grape item: a Fruit with its own class name and type.
 */
#include "ui/haidaochuan/Grape.h"

#include "vo/Constant.h"

namespace ui::haidaochuan {

Grape::Grape() : Fruit("ui.haidaochuan.Grape") {
    setClassName("ui.haidaochuan.Grape");
    type = vo::Constant::TYPE_GRAPE;
}

}  // namespace ui::haidaochuan
