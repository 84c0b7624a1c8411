#pragma once
#include <array>
#include <memory>

#include "rt/timeline/MovieClip.h"
#include "ui/base/DropContainer.h"

namespace ui::base {
class Cloth;
}

namespace ui::aiji {

// The market's clothes tent (ZhangPeng, 帐篷): three pegs, each a clip whose
// frame n shows cloth n (the last frame none). A press on a full peg hands
// out a new cloth of that number; a cloth hung on a peg is kept as its
// number, and the cloth the peg held drops 100 below it.
class ZhangPeng : public ui::base::DropContainer {
public:
    static constexpr int PEGS = 3;
    static constexpr double GIVE_BACK_DROP = 100;

    ZhangPeng();

    rt::Rect getPlaceArea() override { return {-627, -373, 1254, 746}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    rt::MovieClip* peg(int i) const { return pegs_[i].get(); }
    // The cloth number peg i shows, 0 when empty.
    int shownCloth(int i) const;

private:
    void show(int i, int clothId);
    void onPegPress(int i, rt::Event& e);
    std::shared_ptr<ui::base::Cloth> takeFrom(int i);
    bool hasFrame(int clothId) const;

    std::array<std::shared_ptr<rt::MovieClip>, PEGS> pegs_;
};

}  // namespace ui::aiji
