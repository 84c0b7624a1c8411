#pragma once
#include <memory>
#include <optional>

#include "rt/display/DisplayObject.h"

namespace effect {

// One living particle of a ParticleSystem: its view, motion, life and fade.
class Particle {
public:
    std::shared_ptr<rt::DisplayObject> view;
    double vx = 0, vy = 0;  // units per second
    double ax = 0, ay = 0;  // units per second per second
    double life = 0;        // whole milliseconds
    double lived = 0;
    double scale = 1, scaleRate = 0;  // per millisecond of life
    double alpha = 1, alphaRate = 0;
    double fadeOut = 0, fadeLeft = 0;
    std::optional<double> minX, maxX, minY, maxY;
    bool over = false;

    // Sets the rates from the end values; a particle without life is over at once.
    void setEnds(double endScale, double endAlpha);
    // dt milliseconds.
    void step(double dt);

private:
    void apply();
};

}  // namespace effect
