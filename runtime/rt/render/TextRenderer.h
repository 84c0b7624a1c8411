#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "rt/core/Geometry.h"

typedef struct _PangoLayout PangoLayout;

namespace rt {

class TextField;

// Lays text fields out with pango and keeps the layouts between frames, so an
// unchanged field is not shaped again.
class TextRenderer {
public:
    // A quiet renderer never traces (band workers; the main pass reports).
    explicit TextRenderer(bool quiet = false) : quiet_(quiet) {}
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Draws the field's text through the current cairo matrix, clipped to its box.
    void draw(cairo_t* cr, const TextField& field, double alpha);
    // Lays the field out (and reports missing glyphs) without drawing.
    void prepare(const TextField& field) { entryFor(field); }
    void clear();

private:
    struct Entry {
        PangoLayout* layout = nullptr;
        std::string text, font;
        double size = 0, boxWidth = 0;
        bool bold = false, wrap = false;
        int align = 0;
        uint64_t used = 0;
    };
    Entry& entryFor(const TextField& field);
    void trim();

    std::unordered_map<const TextField*, Entry> entries_;
    uint64_t clock_ = 0;
    bool quiet_;
};

}  // namespace rt
