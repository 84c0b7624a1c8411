#pragma once
#include <string>

#include "core/Listener.h"
#include "ui/base/DropContainer.h"
#include "vo/ItemMoveData.h"

namespace ui::aiji {

// A temple picture puzzle: three slots ("b1" to "b3", hidden until their
// piece fits) that take their pieces mid-drag when they come within reach.
// The third piece solves it (frame 2): its completion animation "ani" ends
// by sending a star into the great sceptre. It takes no drops.
class PuzzleGame : public ui::base::DropContainer {
public:
    static constexpr double SNAP_REACH = 100;
    static constexpr int PIECES = 3;

    int fitted() const { return fitted_; }
    bool isSolved() const { return fitted_ >= PIECES; }
    rt::Rect getPlaceArea() override { return {-257, -257, 516, 516}; }

protected:
    // left: the rabbit puzzle, left of the temple (its star is the left one).
    PuzzleGame(const std::string& symbolName, core::Listener& pieces, bool left, std::string logEvent);

private:
    void onPieceMove(vo::ItemMoveData& data);
    void solve();

    bool left_;
    std::string logEvent_;
    int fitted_ = 0;
};

// The rabbit puzzle.
class PuzzleGame1 : public PuzzleGame {
public:
    PuzzleGame1();
};

// The dog puzzle.
class PuzzleGame2 : public PuzzleGame {
public:
    PuzzleGame2();
};

}  // namespace ui::aiji
