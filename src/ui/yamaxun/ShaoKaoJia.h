#pragma once
#include <memory>

#include "core/TickInfo.h"
#include "ui/base/DropContainer.h"

namespace ui::yamaxun {

class HuoBa;

// The forest grill over a torch: anything but a doll can lie on the grate,
// and it smokes while something lies there over the lit torch.
class ShaoKaoJia : public ui::base::DropContainer {
public:
    ShaoKaoJia();
    ~ShaoKaoJia() override;

    rt::Rect getPlaceArea() override { return {-254, -207, 508, 415}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    rt::Container* grate() const { return container_.get(); }
    HuoBa* fire() const;
    bool isSmoking() const;

private:
    void onTick(core::TickInfo& info);

    std::shared_ptr<rt::Container> container_;
    rt::Weak<rt::DisplayObject> airMc_;
};

}  // namespace ui::yamaxun
