#pragma once
#include "rt/core/Geometry.h"
#include "ui/base/Door.h"

namespace ui::shiwai {

// The hall's door into Egypt: only its data; the door does the rest.
class DoorAiJi : public ui::base::Door {
public:
    static constexpr const char* STORE = "AiJi";

    DoorAiJi();

    rt::Rect getPlaceArea() override;

protected:
    void initData() override;
};

}  // namespace ui::shiwai
