#pragma once
#include <cstdint>
#include <string>

#include "rt/display/DisplayObject.h"

namespace rt {

enum class TextAlign { Left, Center, Right };

// Plain text in a box: no editing or selection. A target for pointer
// events, hit by its box.
class TextField : public DisplayObject {
public:
    TextField();

    const std::string& text() const { return text_; }
    // Invalid UTF-8 sequences are replaced.
    void setText(const std::string& utf8);
    const std::string& font() const { return font_; }
    void setFont(std::string family);
    double size() const { return size_; }
    void setSize(double px);
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb);
    bool bold() const { return bold_; }
    void setBold(bool b);
    TextAlign align() const { return align_; }
    void setAlign(TextAlign a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);
    // The text box in local units.
    const Rect& box() const { return box_; }
    void setBox(const Rect& r);

    bool isInteractive() const override { return true; }
    Rect ownContentBounds() const override { return box_; }
    bool hitOwnContent(const Point& p) const override { return box_.contains(p); }

private:
    std::string text_;
    std::string font_ = "sans-serif";
    double size_ = 24;
    uint32_t color_ = 0x000000;
    bool bold_ = false;
    TextAlign align_ = TextAlign::Left;
    bool wordWrap_ = true;
    Rect box_{0, 0, 100, 30};
};

}  // namespace rt
