/*
 * Builds easing curves as closures, each running from 0 at time 0 to 1 at time 1.
 */
#include "rt/anim/Ease.h"

namespace rt {

Easing Ease::linear() {
    return [](double t) { return t; };
}

Easing Ease::quadIn() {
    return [](double t) { return t * t; };
}

Easing Ease::quadOut() {
    return [](double t) { return t * (2 - t); };
}

Easing Ease::quadInOut() {
    return [](double t) {
        if (t < 0.5) return 2 * t * t;
        double u = 1 - t;
        // Both halves meet at 0.5 when t is 0.5.
        return 1 - 2 * u * u;
    };
}

Easing Ease::backOut(double overshoot) {
    return [s = overshoot](double t) {
        // At t = 1, u is 0, so the result is 1 for any overshoot.
        double u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    };
}

}  // namespace rt
