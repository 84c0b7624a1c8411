#pragma once
#include "rt/core/Geometry.h"
#include "ui/base/Door.h"

namespace ui::shiwai {

// The hall's door into Antarctica: only its data; the door does the rest.
class DoorNanJi : public ui::base::Door {
public:
    static constexpr const char* STORE = "NanJi";

    DoorNanJi();

    rt::Rect getPlaceArea() override;

protected:
    void initData() override;
};

}  // namespace ui::shiwai
