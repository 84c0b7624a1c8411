#include "ui/base/Glass.h"

#include <cctype>

#include "vo/Constant.h"

namespace ui::base {

namespace {

// The number that ends a class name ("ui.hats.Hat17" is 17); 0 when it ends
// in no digit. A lone last character would make number 17 show frame 7.
int trailingNumber(const std::string& name) {
    size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    if (i == name.size() || name.size() - i > 6) return 0;
    return std::stoi(name.substr(i));
}

}  // namespace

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
