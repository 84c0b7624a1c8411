#pragma once
#include "ui/base/Click2Play.h"

namespace ui::aiqinhai {

// A gull on a post: a tap shows its reaction (frame 2) once.
class Bird : public ui::base::Click2Play {
public:
    Bird();
    rt::Rect getPlaceArea() override { return {-75, -109, 150, 220}; }
};

}  // namespace ui::aiqinhai
