#pragma once
#include <functional>

namespace rt {

// Maps a tween's time fraction (0..1) to its value fraction; may leave 0..1
// in between (back-out overshoots) but ends on 1.
using Easing = std::function<double(double)>;

struct Ease {
    static Easing linear();
    static Easing quadIn();
    static Easing quadOut();
    static Easing quadInOut();
    // Runs past the end and settles back; a larger overshoot goes further.
    static Easing backOut(double overshoot = 1.70158);
    // What a tween uses when it names no easing: quadratic ease-out.
    static Easing standard() { return quadOut(); }
};

}  // namespace rt
