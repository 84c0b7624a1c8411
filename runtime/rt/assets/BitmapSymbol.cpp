/*
 * Turns bitmap symbols into shared pixels, for Library::bitmapData(), and into display objects,
 * for makeBitmapInstance(). Both go through pixelsOf(), which loads the PNG on first use and keeps
 * the result in the symbol.
 */
#include "rt/assets/Library.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"

namespace rt {
namespace {

// Read once; every instance of the symbol shows the same pixels.
std::shared_ptr<BitmapData> pixelsOf(const Symbol& sym) {
    // A failed read is remembered too, so a bad file is tried and traced once, not for each
    // instance.
    if (!sym.bitmap && !sym.bitmapUnreadable) {
        sym.bitmap = BitmapData::loadPng(sym.bitmapPath);
        if (!sym.bitmap) {
            sym.bitmapUnreadable = true;
            trace("[Library] bitmap symbol \"" + sym.name + "\" from \"" + sym.source + "\" cannot be read");
        }
    }
    return sym.bitmap;
}

}  // namespace

std::shared_ptr<BitmapData> Library::bitmapData(const std::string& name) const {
    auto sym = symbol(name);
    if (!sym || sym->kind != Symbol::Kind::Bitmap) {
        trace("[Library] no bitmap symbol \"" + name + "\"");
        return nullptr;
    }
    return pixelsOf(*sym);
}

std::shared_ptr<DisplayObject> makeBitmapInstance(const Symbol& symbol) {
    auto data = symbol.kind == Symbol::Kind::Bitmap ? pixelsOf(symbol) : nullptr;
    // Null stands for a symbol of another kind as well as for unreadable pixels.
    if (!data) return nullptr;
    auto bitmap = std::make_shared<Bitmap>(data);
    bitmap->setClassName(symbol.name);
    return bitmap;
}

}  // namespace rt
