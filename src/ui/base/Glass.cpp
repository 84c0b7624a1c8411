/*
 * Marks an item as glasses and reads its id from the class name on first request, so a subclass
 * must set its name before then.
 */
#include "ui/base/Glass.h"

#include "ui/base/TrailingNumber.h"
#include "vo/Constant.h"

namespace ui::base {

Glass::Glass() : InteractiveObj() {
    init();
}

Glass::Glass(const std::string& symbolName) : InteractiveObj(symbolName) {
    init();
}

void Glass::init() {
    setClassName("ui.base.Glass");
    type = vo::Constant::TYPE_GLASS;
}

int Glass::glassId() {
    if (_glassId == -1) _glassId = trailingNumber(className());
    return _glassId;
}

}  // namespace ui::base
