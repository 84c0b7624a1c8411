#include "rt/display/DrawingCopy.h"

#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/TextField.h"

namespace rt {
namespace {

constexpr int kMaxDepth = 400;  // as deep as the renderer draws

// The object's own drawn state, without its transform.
DisplayObjectPtr copyContent(const DisplayObject& o, int depth) {
    if (depth > kMaxDepth || o.mask() || dynamic_cast<const TextField*>(&o)) return nullptr;
    if (auto* c = dynamic_cast<const Container*>(&o)) {
        auto out = std::make_shared<Sprite>();
        if (!c->graphics().empty()) out->graphics() = c->graphics();
        for (const auto& ch : c->children()) {
            auto copy = copyContent(*ch, depth + 1);
            if (!copy) return nullptr;
            copy->setMatrix(ch->matrix());
            copy->setAlpha(ch->alpha());
            copy->setVisible(ch->visible());
            copy->setBlendMode(ch->blendMode());
            copy->setScrollRect(ch->scrollRect());
            out->addChild(copy);
        }
        return out;
    }
    if (auto* s = dynamic_cast<const Shape*>(&o)) {
        auto out = std::make_shared<Shape>();
        out->graphics() = s->graphics();
        return out;
    }
    if (auto* b = dynamic_cast<const Bitmap*>(&o)) {
        // Its pixels too: a bitmap works out what its rows hold on first use.
        return std::make_shared<Bitmap>(b->bitmapData() ? b->bitmapData()->clone() : nullptr, b->smoothing());
    }
    // Nothing the renderer draws.
    return std::make_shared<Shape>();
}

}  // namespace

DisplayObjectPtr drawingCopy(const DisplayObject& source) {
    return copyContent(source, 0);
}

}  // namespace rt
