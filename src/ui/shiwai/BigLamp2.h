#pragma once
#include "ui/base/BaseLamp.h"

namespace ui::shiwai {

// The hall's smaller hanging lantern: a tap switches it, and a lamp named "lamp..." opens or closes the
// night layer's hole of its name.
class BigLamp2 : public ui::base::BaseLamp {
public:
    BigLamp2();
    rt::Rect getPlaceArea() override;
};

}  // namespace ui::shiwai
