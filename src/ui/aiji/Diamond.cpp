/*
 * One dotted name serves as both symbol and class name.
 */
#include "ui/aiji/Diamond.h"

namespace ui::aiji {

Diamond::Diamond(const std::string& dottedName, int) : InteractiveObj(dottedName) {
    setClassName(dottedName);
}

}  // namespace ui::aiji
