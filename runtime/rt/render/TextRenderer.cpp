/*
 * Keeps one pango layout per text field and sets it up again only when the text, font, size,
 * weight, wrapping, alignment or box width differs. draw and prepare both go through entryFor,
 * which stamps the entry with a running clock and, after a rebuild, trims the map. Entries own
 * their layouts, so whatever removes one must unreference it first. Colour and alpha are applied
 * while painting and cause no new layout.
 */
#include "rt/render/TextRenderer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <vector>

#include "rt/core/Trace.h"
#include "rt/display/TextField.h"

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps its font caches until exit by design; the leak checker
// would report them in every program that draws text.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

namespace rt {
namespace {

constexpr size_t kMaxLayouts = 512;
// Space between the box edge and the text, as editors lay text out.
constexpr double kGutter = 2;

// The caller owns the returned reference. The options are copied into the context, so they are
// destroyed here.
PangoContext* newContext() {
    PangoContext* ctx = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Unhinted metrics keep the layout the same under any scale.
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(ctx, opts);
    cairo_font_options_destroy(opts);
    return ctx;
}

}  // namespace

TextRenderer::~TextRenderer() {
    clear();
}

void TextRenderer::clear() {
    for (auto& [field, e] : entries_) g_object_unref(e.layout);
    entries_.clear();
}

void TextRenderer::trim() {
    if (entries_.size() <= kMaxLayouts) return;
    std::vector<std::pair<uint64_t, const TextField*>> byUse;
    for (auto& [field, e] : entries_) byUse.emplace_back(e.used, field);
    std::sort(byUse.begin(), byUse.end());
    // Drops the least recently used down to half the limit, so the sort is not repeated for each
    // new field: 513 entries lose 257 and keep 256. Stamps are unique, so the address never
    // decides the order.
    for (size_t i = 0; i < byUse.size() - kMaxLayouts / 2; ++i) {
        auto it = entries_.find(byUse[i].second);
        g_object_unref(it->second.layout);
        entries_.erase(it);
    }
}

TextRenderer::Entry& TextRenderer::entryFor(const TextField& f) {
    auto [it, inserted] = entries_.try_emplace(&f);
    Entry& e = it->second;
    e.used = ++clock_;
    if (inserted) {
        // The layout holds its own reference to the context, so this one is given up.
        PangoContext* ctx = newContext();
        e.layout = pango_layout_new(ctx);
        g_object_unref(ctx);
    }
    // One gutter on each side: a box 100 wide leaves 96 for text, and one narrower than 4 leaves
    // 0.
    double boxWidth = std::max(0.0, f.box().width - 2 * kGutter);
    int align = int(f.align());
    // A new entry must not stop here: its default values could match the field while its layout
    // has no font or text set.
    if (!inserted && e.text == f.text() && e.font == f.font() && e.size == f.size() && e.bold == f.bold() &&
        e.wrap == f.wordWrap() && e.align == align && e.boxWidth == boxWidth)
        return e;
    e.text = f.text();
    e.font = f.font();
    e.size = f.size();
    e.bold = f.bold();
    e.wrap = f.wordWrap();
    e.align = align;
    e.boxWidth = boxWidth;

    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, e.font.empty() ? "sans-serif" : e.font.c_str());
    pango_font_description_set_weight(desc, e.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Absolute size means device units, not points; pango counts in 1/1024ths, so 12 becomes
    // 12288.
    pango_font_description_set_absolute_size(desc, std::clamp(e.size, 0.5, 4096.0) * PANGO_SCALE);
    pango_layout_set_font_description(e.layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_alignment(e.layout, align == int(TextAlign::Center)  ? PANGO_ALIGN_CENTER
                                         : align == int(TextAlign::Right) ? PANGO_ALIGN_RIGHT
                                                                          : PANGO_ALIGN_LEFT);
    if (e.wrap) {
        // The cap keeps the product within int: 1e6 * 1024 is about half its range. Words too long
        // for a line are broken between characters.
        pango_layout_set_width(e.layout, int(std::min(boxWidth, 1e6) * PANGO_SCALE));
        pango_layout_set_wrap(e.layout, PANGO_WRAP_WORD_CHAR);
    } else {
        // Without a width pango aligns lines only against each other; draw shifts the block as a
        // whole.
        pango_layout_set_width(e.layout, -1);
    }
    pango_layout_set_text(e.layout, e.text.c_str(), int(e.text.size()));
    // Reached only after a rebuild, so an unchanged field is not reported every frame.
    if (int missing = pango_layout_get_unknown_glyphs_count(e.layout); missing > 0 && !quiet_)
        trace("[" + f.className() + "] no font shows " + std::to_string(missing) + " character(s) of \"" + e.text +
              "\"");
    trim();
    // This entry carries the newest stamp, so trim cannot have removed it.
    return entries_.at(&f);
}

void TextRenderer::draw(cairo_t* cr, const TextField& f, double alpha) {
    if (f.text().empty()) return;
    const Rect& box = f.box();
    if (box.isEmpty()) return;
    Entry& e = entryFor(f);
    double dx = 0;
    if (!e.wrap && e.align != int(TextAlign::Left)) {
        // Unwrapped text has no layout width: place the block in the box by hand.
        int w = 0, h = 0;
        pango_layout_get_size(e.layout, &w, &h);
        // With 96 of room and text 60 wide, centred text moves by 18 and right-aligned text by 36.
        // Text wider than the box gives a negative shift and is cut by the clip.
        double room = e.boxWidth - double(w) / PANGO_SCALE;
        dx = e.align == int(TextAlign::Center) ? room / 2 : room;
    }
    uint32_t rgb = f.color();
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_clip(cr);
    cairo_move_to(cr, box.x + kGutter + dx, box.y + kGutter);
    // The layout may have been kept from a frame with another matrix, so it is matched to cr
    // before it is shown.
    pango_cairo_update_layout(cr, e.layout);
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
    pango_cairo_show_layout(cr, e.layout);
    cairo_restore(cr);
}

}  // namespace rt
