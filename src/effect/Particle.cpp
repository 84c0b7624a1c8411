/*
 * Moves one particle through life, an optional fade and then over, at linear rates per
 * millisecond. Set scale, alpha and life before setEnds(), which derives the rates from them.
 */
#include "effect/Particle.h"

#include <algorithm>

namespace effect {

void Particle::setEnds(double endScale, double endAlpha) {
    if (!(life > 0)) {
        // No life to spread the change over: it is over before it shows.
        scaleRate = alphaRate = 0;
        over = true;
        return;
    }
    scaleRate = (endScale - scale) / life;
    // From 0.8 to 1 over 5000 ms this is 0.00004 per millisecond.
    alphaRate = (endAlpha - alpha) / life;
    apply();
}

void Particle::step(double dt) {
    if (over) return;
    if (lived < life) {
        lived += dt;
        scale += scaleRate * dt;
        alpha += alphaRate * dt;
        if (view) {
            view->setPosition(view->x() + vx * dt / 1000, view->y() + vy * dt / 1000);
        }
        vx += ax * dt / 1000;
        vy += ay * dt / 1000;
        apply();
        if (view) {
            double x = view->x(), y = view->y();
            // A bound ends the particle only while it moves outward, so one born outside can still
            // fly in.
            if ((minX && x < *minX && vx < 0) || (maxX && x > *maxX && vx > 0) || (minY && y < *minY && vy < 0) ||
                (maxY && y > *maxY && vy > 0))
                over = true;
        }
        return;
    }
    if (fadeLeft > 0) {
        fadeLeft -= dt;
        // With 250 of 1000 ms left alpha is 0.25, whatever the end alpha was.
        alpha = std::max(0.0, fadeLeft) / fadeOut;
        apply();
        return;
    }
    over = true;
}

void Particle::apply() {
    if (!view) return;
    view->setScaleX(scale);
    view->setScaleY(scale);
    view->setAlpha(std::clamp(alpha, 0.0, 1.0));
}

}  // namespace effect
