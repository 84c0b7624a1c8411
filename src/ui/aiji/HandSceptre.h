#pragma once
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::aiji {

// A hand sceptre of the throne ("ui.aiji.QuanZhang1" and "2"): held upright
// in a hand, turned by its own angle.
class HandSceptre : public ui::base::InteractiveObj {
public:
    void doAction(const vo::ItemAction& action) override;

protected:
    HandSceptre(const std::string& dottedName, double heldRotation, double footOffset);

private:
    double heldRotation_;
};

class QuanZhang1 : public HandSceptre {
public:
    QuanZhang1();
};

class QuanZhang2 : public HandSceptre {
public:
    QuanZhang2();
};

}  // namespace ui::aiji
