#pragma once
#include <cstddef>
#include <memory>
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
// A floor built already (entered before) has its own pieces drawn the same
// way, so no call makes more than its budget.
class ItemArtWarmer {
public:
    void reset();
    // Warms the next pieces of the rows' items that show on `screen` when the
    // items layer is drawn through `items`, until those made cover `pixels`
    // (stage pixels of the pictures made). True once every row is done.
    bool step(const std::vector<vo::SceneItemRow>& rows, const rt::Matrix& items, const rt::Rect& screen,
              double pixels);
    // As step, for the children of a built branch drawn through `content`;
    // the pieces are listed on the first call after reset. Pieces gone from
    // it since are left out.
    bool stepBranch(const rt::DisplayObject& branch, const rt::Matrix& content, const rt::Rect& screen,
                    double pixels);

private:
    struct Piece {
        const rt::DisplayObject* object;
        std::weak_ptr<void> life;
        rt::Matrix parent;
    };
    // Makes the pictures of the listed pieces that show on the screen, in
    // turn, until `pixels` is spent or the list is done; true when done.
    bool makeListed(const rt::Rect& screen, double& pixels);
    // The next row whose copy shows on the screen, its pieces listed.
    bool nextCopy(const std::vector<vo::SceneItemRow>& rows, const rt::Matrix& items, const rt::Rect& screen);
    void collect(const rt::DisplayObject& o, const rt::Matrix& parent);

    size_t row_ = 0;
    rt::DisplayObjectPtr copy_;
    std::vector<Piece> pieces_;
    size_t piece_ = 0;
    bool listed_ = false;  // the branch's pieces are listed
};

}  // namespace ui::base
