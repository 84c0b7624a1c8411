#pragma once
#include <array>
#include <memory>
#include <string>

#include "rt/timeline/MovieClip.h"
#include "ui/base/DropContainer.h"

namespace ui::base {
class Hat;
}

namespace ui::aiji {

// The market's hat stand: three pegs, each showing the hat it holds by its
// number (its `hat` clip's frame n is hat n, the last frame none). A press on
// a full peg hands out a new hat of that number; a hat hung on a peg is kept
// as its number, and a hat the peg held drops from where it hung.
class HatSets : public ui::base::DropContainer {
public:
    static constexpr int PEGS = 3;

    HatSets();
    // The class that makes hat n: the hall's hats 1 to 19, the bucket hat 20,
    // the crown 21; empty for any other number.
    static std::string hatClass(int hatId);

    rt::Rect getPlaceArea() override { return {-234, 44, 469, 111}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    // Peg i (0 to 2): its `hat` clip, and the hat number it shows (0 when empty).
    rt::MovieClip* hatClip(int i) const { return hats_[i].get(); }
    int shownHat(int i) const;

private:
    void onPegPress(int i, rt::Event& e);
    // A new hat of peg i's number hanging where its clip is; the peg is then empty.
    std::shared_ptr<ui::base::Hat> takeFrom(int i);
    bool hasFrame(int hatId) const;

    std::array<std::shared_ptr<rt::MovieClip>, PEGS> pegs_;
    std::array<std::shared_ptr<rt::MovieClip>, PEGS> hats_;
};

}  // namespace ui::aiji
