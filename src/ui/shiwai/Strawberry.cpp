/*
 * Builds a strawberry, a Fruit marked with a type of its own.
 */
#include "ui/shiwai/Strawberry.h"

#include "vo/Constant.h"

namespace ui::shiwai {

Strawberry::Strawberry() : Fruit("ui.shiwai.Strawberry") {
    setClassName("ui.shiwai.Strawberry");
    type = vo::Constant::TYPE_STRAWBERRY;
}

}  // namespace ui::shiwai
