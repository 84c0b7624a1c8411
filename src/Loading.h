#pragma once
#include "core/MessageData.h"
#include "rt/timeline/MovieClip.h"

// The loading screen: the 1920 x 1080 design area shown whole and centred
// with one uniform scale, while it is on the stage. Holds the
// LoadingAnimation, which ends the loading.
class Loading : public rt::MovieClip {
public:
    Loading();

    void layout();

private:
    void onAdded(rt::Event& event);
    void onRemoved(rt::Event& event);
    void onResize(core::MessageData& data);
};
