#pragma once
#include <cstdint>
#include <memory>

#include "rt/display/Container.h"

namespace rt_test {

// A filled rectangle, the runtime tests' usual piece of drawing.
inline std::shared_ptr<rt::Shape> rect(double x, double y, double w, double h, uint32_t rgb, double alpha = 1) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// A filled circle centred at (x, y).
inline std::shared_ptr<rt::Shape> disc(double x, double y, double r, uint32_t rgb, double alpha = 1) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawCircle(0, 0, r);
    s->setPosition(x, y);
    return s;
}

}  // namespace rt_test
