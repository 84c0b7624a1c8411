#pragma once
#include "ui/base/NormalSceneItem.h"

namespace ui::shiwai {

// A passport lying in the hall (the service counter holds one too).
class Passport : public ui::base::NormalSceneItem {
public:
    Passport();
};

}  // namespace ui::shiwai
