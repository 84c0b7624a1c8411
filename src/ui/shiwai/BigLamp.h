#pragma once
#include "ui/base/BaseLamp.h"

namespace ui::shiwai {

// The hall's big ceiling lamp: a tap switches it, and a lamp named "lamp..." opens or closes the
// night layer's hole of its name.
class BigLamp : public ui::base::BaseLamp {
public:
    BigLamp();
    rt::Rect getPlaceArea() override;
};

}  // namespace ui::shiwai
