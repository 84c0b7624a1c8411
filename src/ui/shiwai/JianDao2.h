#pragma once
#include "ui/base/InteractiveObj.h"

namespace ui::shiwai {

// The hall's second pair of scissors (the worlds' tool box holds one).
class JianDao2 : public ui::base::InteractiveObj {
public:
    JianDao2();
};

}  // namespace ui::shiwai
