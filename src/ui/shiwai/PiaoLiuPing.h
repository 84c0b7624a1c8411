#pragma once
#include "ui/base/Click2Play.h"

namespace ui::shiwai {

// A drifting bottle: a tap asks the ad service for an interstitial and
// carries on at once; the bottle keeps its frame.
class PiaoLiuPing : public ui::base::Click2Play {
public:
    PiaoLiuPing();

protected:
    void handleClick() override;
};

}  // namespace ui::shiwai
