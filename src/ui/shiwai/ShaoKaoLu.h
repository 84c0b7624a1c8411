#pragma once
#include <memory>

#include "core/TickInfo.h"
#include "ui/base/DropContainer.h"

namespace ui::shiwai {

// The grill: takes food only. While food lies on it the smoke shows and the
// frying loop plays (when on screen); the first tick that finds it empty
// hides the smoke and silences the loop.
class ShaoKaoLu : public ui::base::DropContainer {
public:
    static constexpr const char* FRY_SOUND = "FX_DO_FRY";
    static rt::Rect grillRect() { return {-162, -198, 302, 120}; }

    ShaoKaoLu();

    std::shared_ptr<rt::Sprite> container;
    rt::Weak<rt::DisplayObject> airMc;

    rt::Rect getPlaceArea() override { return {-217, -215, 436, 440}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    // Smoke shown, loop registered, tick running.
    bool isLoaded() const;

private:
    void load();
    void onTick(core::TickInfo& info);
};

}  // namespace ui::shiwai
