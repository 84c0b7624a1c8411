#include "ui/base/Hat.h"

#include <cctype>

#include "vo/Constant.h"

namespace ui::base {

namespace {

// The number that ends a class name ("ui.hats.Hat17" is 17); 0 when it ends
// in no digit. A lone last character would make hat 17 show frame 7.
int trailingNumber(const std::string& name) {
    size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    if (i == name.size() || name.size() - i > 6) return 0;
    return std::stoi(name.substr(i));
}

}  // namespace

Hat::Hat() : InteractiveObj() {
    init();
}

Hat::Hat(const std::string& symbolName) : InteractiveObj(symbolName) {
    init();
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
