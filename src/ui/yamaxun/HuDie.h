#pragma once
#include <string>

#include "ui/base/Click2Loop.h"

namespace ui::yamaxun {

// A butterfly: each tap shows its next wing pose.
class HuDie : public ui::base::Click2Loop {
public:
    HuDie();
    explicit HuDie(const std::string& dottedName);
    rt::Rect getPlaceArea() override { return {-178, -318, 291, 406}; }
};

}  // namespace ui::yamaxun
