/*
 * Passes the symbol name on to Click2Loop, ui.base.TV by default.
 */
#include "ui/base/TV.h"

namespace ui::base {

TV::TV() : TV("ui.base.TV") {}

TV::TV(const std::string& symbolName) : Click2Loop(symbolName) {}

}  // namespace ui::base
