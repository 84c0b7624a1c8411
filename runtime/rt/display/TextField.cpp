#include "rt/display/TextField.h"

#include <cmath>

namespace rt {

namespace {
// Replaces invalid UTF-8 sequences with U+FFFD.
std::string sanitizeUtf8(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= in.size();
        uint32_t cp = 0;
        if (ok) {
            cp = len == 1 ? c : c & (0x7F >> len);
            for (int k = 1; k < len; ++k) {
                unsigned char cc = static_cast<unsigned char>(in[i + k]);
                if ((cc >> 6) != 0x2) {
                    ok = false;
                    break;
                }
                cp = (cp << 6) | (cc & 0x3F);
            }
        }
        if (ok) {
            static const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
            ok = cp >= minimum[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (ok) {
            out.append(in, i, static_cast<size_t>(len));
            i += static_cast<size_t>(len);
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}
}  // namespace

TextField::TextField() = default;

void TextField::setText(const std::string& utf8) {
    text_ = sanitizeUtf8(utf8);
    markChanged();
}
void TextField::setFont(std::string family) {
    font_ = std::move(family);
    markChanged();
}
void TextField::setSize(double px) {
    if (std::isfinite(px) && px > 0) size_ = px;
    markChanged();
}
void TextField::setColor(uint32_t rgb) {
    color_ = rgb & 0xFFFFFF;
    markChanged();
}
void TextField::setBold(bool b) {
    bold_ = b;
    markChanged();
}
void TextField::setAlign(TextAlign a) {
    align_ = a;
    markChanged();
}
void TextField::setWordWrap(bool w) {
    wordWrap_ = w;
    markChanged();
}
void TextField::setBox(const Rect& r) {
    if (!std::isfinite(r.x + r.y + r.width + r.height)) return;
    box_ = r;
    markChanged();
}

}  // namespace rt
