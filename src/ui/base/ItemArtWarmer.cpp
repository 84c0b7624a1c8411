/*
 * Draws scenery art ahead of need, spreading the work over many calls by a pixel budget. Either
 * entry fills pieces_, from one row's temporary copy at a time or from a built branch, and
 * makeListed works through that list, spending the budget it gets by reference. row_ and piece_
 * remember where the last call stopped, so the caller repeats the call until it returns true, and
 * uses reset before turning to other rows or another branch.
 */
#include "ui/base/ItemArtWarmer.h"

#include <algorithm>
#include <cmath>

#include "rt/display/Container.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/timeline/ArtCopy.h"
#include "rt/timeline/MovieClip.h"
#include "ui/base/PicturePieces.h"
#include "vo/SceneItemInfo.h"

namespace ui::base {

namespace {

void stopClips(rt::DisplayObject& o) {
    if (auto* clip = dynamic_cast<rt::MovieClip*>(&o)) clip->stop();
    if (auto* c = dynamic_cast<rt::Container*>(&o))
        for (const auto& child : c->children()) stopClips(*child);
}

}  // namespace

void ItemArtWarmer::reset() {
    row_ = 0;
    copy_.reset();
    pieces_.clear();
    piece_ = 0;
    listed_ = false;
}

bool ItemArtWarmer::step(const std::vector<vo::SceneItemRow>& rows, const rt::Matrix& items, const rt::Rect& screen,
                         double pixels) {
    // What one copy leaves of the budget goes on to the next row's copy. If the budget runs out
    // first the answer is false, even after the last row; the following call then finds nothing
    // left and returns true.
    while (makeListed(screen, pixels) && pixels > 0)
        if (!nextCopy(rows, items, screen)) return true;
    return false;
}

bool ItemArtWarmer::stepBranch(const rt::DisplayObject& branch, const rt::Matrix& content, const rt::Rect& screen,
                               double pixels) {
    if (!listed_) {
        reset();
        listed_ = true;
        // `content` is read only while listing, so a changed matrix has no effect until reset. A
        // hidden branch lists nothing and is done at once.
        if (const auto* c = dynamic_cast<const rt::Container*>(&branch); c && branch.visible())
            for (const auto& child : c->children()) collect(*child, content);
    }
    return makeListed(screen, pixels);
}

bool ItemArtWarmer::makeListed(const rt::Rect& screen, double& pixels) {
    const rt::PixelRect within{int(std::floor(screen.x)), int(std::floor(screen.y)), int(std::ceil(screen.right())),
                               int(std::ceil(screen.bottom()))};
    while (pixels > 0) {
        if (piece_ == pieces_.size()) return true;
        const Piece& p = pieces_[piece_];
        const rt::Rect box = p.life.expired() ? rt::Rect{}  // gone from the branch since
                                              : p.object->matrix().then(p.parent).transformRect(p.object->localBounds());
        if (!box.intersects(screen)) {  // drawn as it comes into view
            ++piece_;
            continue;
        }
        // A picture is made whole, however much of it shows.
        if (makePictures(*p.object, p.parent)) pixels -= std::max(1.0, box.width * box.height);
        // A piece too large for one picture is drawn from tiles, made over as
        // many calls as they take.
        int64_t tiles = std::max<int64_t>(0, int64_t(pixels));
        // When this is false piece_ stays where it is, so the next call goes on with the same
        // piece.
        const bool tiled = rt::Renderer::shared().prepareTiles(*p.object, p.parent, within, tiles);
        pixels = std::min(pixels, double(tiles));
        if (!tiled) return false;
        ++piece_;
    }
    return piece_ == pieces_.size();
}

bool ItemArtWarmer::nextCopy(const std::vector<vo::SceneItemRow>& rows, const rt::Matrix& items,
                             const rt::Rect& screen) {
    pieces_.clear();
    piece_ = 0;
    copy_.reset();
    while (row_ < rows.size()) {
        // The row is counted off before the checks, so a skipped row is not tried again.
        const vo::SceneItemRow& row = rows[row_++];
        // The floor's own art is drawn with it; a row whose class is unknown
        // makes no item.
        if (row.view || !rt::ClassRegistry::has(row.c)) continue;
        auto copy = rt::buildArtCopy(row.c);
        if (!copy) continue;
        stopClips(*copy);
        vo::SceneItemInfo::place(row, *copy);
        if (!copy->matrix().then(items).transformRect(copy->localBounds()).intersects(screen)) continue;
        collect(*copy, items);
        if (pieces_.empty()) continue;
        copy_ = std::move(copy);
        return true;
    }
    return false;
}

void ItemArtWarmer::collect(const rt::DisplayObject& o, const rt::Matrix& parent) {
    if (!o.visible()) return;
    if (!onlyGroups(o)) {
        // The stored matrix leaves out the piece's own, which makeListed applies when it works out
        // the box.
        pieces_.push_back({&o, o.lifeToken(), parent});
        return;
    }
    const rt::Matrix m = o.matrix().then(parent);
    for (const auto& child : static_cast<const rt::Container&>(o).children()) collect(*child, m);
}

}  // namespace ui::base
