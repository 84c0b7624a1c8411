/*
 * Marks an item as a hat, whose id is either given or read from the class name on first request.
 */
#include "ui/base/Hat.h"

#include "ui/base/TrailingNumber.h"
#include "vo/Constant.h"

namespace ui::base {

Hat::Hat() : InteractiveObj() {
    init();
}

Hat::Hat(const std::string& symbolName) : InteractiveObj(symbolName) {
    init();
}

Hat::Hat(const std::string& dottedName, int hatId) : InteractiveObj(dottedName) {
    init();
    // Must follow init, which sets the base name.
    setClassName(dottedName);
    _hatId = hatId;
}

void Hat::init() {
    setClassName("ui.base.Hat");
    type = vo::Constant::TYPE_HAT;
}

int Hat::hatId() {
    if (_hatId == -1) _hatId = trailingNumber(className());
    return _hatId;
}

}  // namespace ui::base
