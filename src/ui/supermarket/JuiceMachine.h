#pragma once
#include <cstdint>
#include <optional>

#include "core/TickInfo.h"
#include "rt/core/Geometry.h"
#include "ui/base/DropContainer.h"

namespace ui::supermarket {

// The juicer: a fruit dropped into its window goes back home and, one second
// of frame-clock time later, the bubbling "JUICE_READY" carries the juice
// kind up to whatever holds the juicer. Takes no pointer input.
class JuiceMachine : public ui::base::DropContainer {
public:
    static constexpr const char* JUICE_READY = "JUICE_READY";
    static constexpr uint32_t WORK_MS = 1000;
    // The box the juicer answers every bounds query with, in its own coordinates.
    static constexpr rt::Rect RECT{-99, -112, 160, 250};

    // The juice kind a fruit makes; 0 for anything that is no juicer fruit.
    static int juiceKind(int32_t fruitType);

    JuiceMachine();

    bool isWorking = false;
    // The kind being made; kept afterwards.
    int fruitType = 0;
    // Frame-clock ms since the fruit went in.
    uint32_t times = 0;

    rt::Rect getPlaceArea() override { return RECT; }
    std::optional<rt::Rect> boundsOverride() const override;
    void handleDrop(const vo::TouchedPointItem& item) override;

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void onTick(core::TickInfo& info);
    void showKind();
};

}  // namespace ui::supermarket
