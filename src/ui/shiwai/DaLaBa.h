#pragma once
#include "ui/base/Click2Play.h"

namespace ui::shiwai {

// A loudspeaker: a tap plays one of two announcements at random and shows
// frame 2 until the announcement last started ends; a tap meanwhile cuts the
// one playing off and starts a new one.
class DaLaBa : public ui::base::Click2Play {
public:
    static constexpr const char* FX_BROADCAST1 = "FX_BROADCAST1";
    static constexpr const char* FX_BROADCAST2 = "FX_BROADCAST2";

    DaLaBa();

protected:
    void handleClick() override;

private:
    void announce();
    void onAnnounced(unsigned generation);

    unsigned generation_ = 0;  // the announcement last started
};

}  // namespace ui::shiwai
