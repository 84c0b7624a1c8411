/*
 * Gives Person the same dotted name it sets as class name.
 */
#include "ui/base/SmallPerson.h"

namespace ui::base {

SmallPerson::SmallPerson() : Person("ui.base.SmallPerson") {
    setClassName("ui.base.SmallPerson");
}

}  // namespace ui::base
