#pragma once
#include <cstddef>
#include <vector>

#include "rt/core/Geometry.h"
#include "rt/display/DisplayObject.h"
#include "vo/SceneItemRow.h"

namespace ui::base {

// Makes the renderer's pictures of a floor's items before the floor builds
// them: each row's art is built as a plain copy (no class code runs, its
// clips stopped, so nothing plays or sounds), placed as the row places its
// item, and drawn off the stage piece by piece, a budget of pixels a call.
// The items, built later from the same art, find their pictures made.
class ItemArtWarmer {
public:
    void reset();
    // Warms the next pieces of the rows' items that show on `screen` when the
    // items layer is drawn through `items`, until those made cover `pixels`
    // (stage pixels). True once every row is done.
    bool step(const std::vector<vo::SceneItemRow>& rows, const rt::Matrix& items, const rt::Rect& screen,
              double pixels);

private:
    struct Piece {
        const rt::DisplayObject* object;
        rt::Matrix parent;
    };
    // The next row whose copy shows on the screen, its pieces listed.
    bool nextCopy(const std::vector<vo::SceneItemRow>& rows, const rt::Matrix& items, const rt::Rect& screen);
    void collect(const rt::DisplayObject& o, const rt::Matrix& parent);

    size_t row_ = 0;
    rt::DisplayObjectPtr copy_;
    std::vector<Piece> pieces_;
    size_t piece_ = 0;
};

}  // namespace ui::base
