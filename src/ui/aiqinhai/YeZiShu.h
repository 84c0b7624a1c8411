#pragma once
#include <memory>
#include <string>

#include "core/TickInfo.h"
#include "ui/base/Click2Play.h"

namespace ui::aiqinhai {

// A palm that shakes on a tap and drops one coconut at the shake's
// DROP_FRAME ("YeZiDrop" with the stage point where it leaves the crown; the
// island makes the coconut). The shake is stepped one frame per tick and
// pauses while the palm is off the display. "ui.aiqinhai.YeZiShu1" and "2".
class YeZiShu : public ui::base::Click2Play {
public:
    static constexpr int DROP_FRAME = 15;
    static constexpr const char* YEZI_DROP = "YeZiDrop";
    static rt::Point localPt() { return {27, -110}; }

    YeZiShu(const std::string& dottedName, int number);
    rt::Rect getPlaceArea() override { return area_; }
    bool isShaking() const { return curAni_ != nullptr; }

protected:
    void handleClick() override;

private:
    void onTick(core::TickInfo& info);

    rt::Rect area_;
    std::shared_ptr<rt::MovieClip> ani_;
    rt::MovieClip* curAni_ = nullptr;
};

}  // namespace ui::aiqinhai
