#pragma once
#include "rt/core/Geometry.h"
#include "ui/base/Door.h"

namespace ui::shiwai {

// The hall's door into the Amazon forest: only its data; the door does the rest.
class DoorAmazon : public ui::base::Door {
public:
    static constexpr const char* STORE = "Amazon";

    DoorAmazon();

    rt::Rect getPlaceArea() override;

protected:
    void initData() override;
};

}  // namespace ui::shiwai
