/*
 * Declares grapes as a Fruit that adds only its own constructor.
 */
#pragma once
#include <string>

#include "ui/shiwai/Fruit.h"

namespace ui::haidaochuan {

// Grapes.
class Grape : public ui::shiwai::Fruit {
public:
    Grape();
};

}  // namespace ui::haidaochuan
