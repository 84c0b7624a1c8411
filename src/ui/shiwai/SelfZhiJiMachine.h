#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "rt/core/Geometry.h"
#include "rt/timeline/MovieClip.h"
#include "ui/base/DropContainer.h"
#include "ui/base/IStaticObj.h"

namespace ui::shiwai {

class DengJiPai;

// The self check-in kiosk: a tap prints a boarding pass that rises out of the
// slot, a press on the pass drags it away. Ten passes per run, class-wide;
// reborn passes return to the stock. It takes nothing back by dropping.
class SelfZhiJiMachine : public ui::base::DropContainer, public ui::base::IStaticObj {
public:
    static constexpr int STOCK = 10;
    static constexpr double SLOT_W = 142, SLOT_H = 72;
    static constexpr double RISE_SECONDS = 0.3;
    // The kiosk's own tap test.
    static constexpr uint32_t TAP_MS = 200;
    static constexpr double TAP_DISTANCE = 50;  // design units
    // Frames of ani.
    static constexpr int FRAME_PRINT = 2;
    static constexpr int FRAME_PASS_OUT = 8;
    static constexpr int FRAME_TAKEN = 10;
    static constexpr int FRAME_DECIDE = 15;
    static constexpr int FRAME_EMPTY = 16;

    // Passes in stock for the run; building a kiosk does not reset it.
    static int count;
    static SelfZhiJiMachine* getInstance();
    // A pass back into the stock, through the most recent kiosk when there is one.
    static void recycle();

    SelfZhiJiMachine();

    std::shared_ptr<rt::MovieClip> ani;
    std::shared_ptr<rt::Container> c;  // the slot

    struct TouchedInfo {
        rt::Point pt;  // stage
        uint32_t stamp = 0;
    };
    std::optional<TouchedInfo> touchedInfo;

    rt::Rect getPlaceArea() override { return {-156, -279, 313, 558}; }
    // One pass back; an empty kiosk goes back to rest.
    void doRecycle();
    // The pass in the slot, if any.
    DengJiPai* passInSlot() const;
    double riseHeight() const { return riseH_; }

private:
    void onAniDown(rt::Event& e);
    void onAniUp(rt::Event& e);
    void onSlotDown(rt::Event& e);
    void handleTap();
    void setRise(double h);

    static rt::Weak<SelfZhiJiMachine> instance_;
    double riseH_ = 0;
};

}  // namespace ui::shiwai
