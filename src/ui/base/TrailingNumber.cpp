/*
 * Walks back over the final digits and converts them; the six-digit limit keeps stoi within int
 * range.
 */
#include "ui/base/TrailingNumber.h"

#include <cctype>

namespace ui::base {

int trailingNumber(const std::string& name) {
    size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    if (i == name.size() || name.size() - i > 6) return 0;
    return std::stoi(name.substr(i));
}

}  // namespace ui::base
