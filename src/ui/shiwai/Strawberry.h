#pragma once
#include <string>

#include "ui/shiwai/Fruit.h"

namespace ui::shiwai {

// A strawberry.
class Strawberry : public ui::shiwai::Fruit {
public:
    Strawberry();
};

}  // namespace ui::shiwai
