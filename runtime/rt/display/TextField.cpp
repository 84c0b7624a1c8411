/*
 * Holds the setters of a text box. Each one returns early when the value is already held, and size
 * and box also refuse values they cannot use. Otherwise it calls aboutToChange() before writing
 * the field, so that call still finds the old state.
 */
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
        // The lead byte's high bits give the sequence length: 0xE2 >> 4 is 0xE, so 3 bytes. A
        // stray continuation byte such as 0x82 gets 0 and is invalid.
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
            // The smallest code point each length may encode, which rejects overlong forms: C0 80
            // decodes to 0, below 0x80. Surrogates and values above 0x10FFFF fail too.
            static const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
            ok = cp >= minimum[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (ok) {
            out.append(in, i, static_cast<size_t>(len));
            i += static_cast<size_t>(len);
        } else {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so decoding resumes at the next: E2 82 41 gives two
            // replacement marks, then "A".
            ++i;
        }
    }
    return out;
}
}  // namespace

TextField::TextField() = default;

void TextField::setText(const std::string& utf8) {
    std::string text = sanitizeUtf8(utf8);
    if (text == text_) return;
    aboutToChange();
    text_ = std::move(text);
}
void TextField::setFont(std::string family) {
    if (family == font_) return;
    aboutToChange();
    font_ = std::move(family);
}
void TextField::setSize(double px) {
    if (!std::isfinite(px) || px <= 0 || px == size_) return;
    aboutToChange();
    size_ = px;
}
void TextField::setColor(uint32_t rgb) {
    if ((rgb & 0xFFFFFF) == color_) return;
    aboutToChange();
    color_ = rgb & 0xFFFFFF;
}
void TextField::setBold(bool b) {
    if (b == bold_) return;
    aboutToChange();
    bold_ = b;
}
void TextField::setAlign(TextAlign a) {
    if (a == align_) return;
    aboutToChange();
    align_ = a;
}
void TextField::setWordWrap(bool w) {
    if (w == wordWrap_) return;
    aboutToChange();
    wordWrap_ = w;
}
void TextField::setBox(const Rect& r) {
    // One NaN or infinity among the four makes the sum non-finite, so a single test covers them
    // all.
    if (!std::isfinite(r.x + r.y + r.width + r.height) || r == box_) return;
    aboutToChange();
    box_ = r;
}

}  // namespace rt
