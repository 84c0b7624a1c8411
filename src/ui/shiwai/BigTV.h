#pragma once
#include "ui/base/TV.h"

namespace ui::shiwai {

// The hall's big television high on the wall: each tap shows the next channel.
class BigTV : public ui::base::TV {
public:
    BigTV();
    rt::Rect getPlaceArea() override;
};

}  // namespace ui::shiwai
