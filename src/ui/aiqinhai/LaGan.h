#pragma once
#include "ui/base/BaseLever.h"

namespace ui::aiqinhai {

// The lever beside the boat (LaGan, 拉杆): pulled, it sails the boat away.
class LaGan : public ui::base::BaseLever {
public:
    LaGan();

protected:
    ui::base::BaseBoat* boat() const override;
};

}  // namespace ui::aiqinhai
