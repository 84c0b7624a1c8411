#pragma once
#include <memory>

#include "ui/base/InteractiveObj.h"

namespace ui::base {

// A piece of clothing chosen by frame: clothId is the frame its pictures show
// and the number a person's clothes parts show when it is worn. Unfolded from
// the press to the drop, folded while it lies somewhere.
class Cloth : public InteractiveObj {
public:
    static constexpr double EXPANDED_SCALE = 1.6;
    static constexpr double FOLDED_SCALE = 1.5;

    Cloth();

    int clothId() const;
    // Selects frame n on the cloth and on both pictures.
    void selectFrame(int n);

    void doAction(const vo::ItemAction& action) override;
    // The folded picture's bounds, placed at the cloth's position (its own
    // scale and rotation not applied), in the target space.
    rt::Rect getValidRect(const rt::DisplayObject* container) override;
    // A cloth never goes back to a birth place.
    void reborn() override {}

    rt::MovieClip* expanded() const { return expanded_.get(); }
    rt::MovieClip* folded() const { return folded_.get(); }

private:
    void showFolded(bool folded);

    // The number last selected: kept even where the pictures lack its frame.
    int clothId_ = 0;
    std::shared_ptr<rt::MovieClip> expanded_;
    std::shared_ptr<rt::MovieClip> folded_;
};

}  // namespace ui::base
