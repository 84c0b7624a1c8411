#pragma once
#include <any>
#include <string>

#include "IActivity.h"
#include "log.h"
#include "rt/timeline/MovieClip.h"
#include "vo/Constant.h"

// Base of the timeline-clip activities. Pausing works only from started,
// resuming only from paused; stopping and starting work from any state.
class IClipActivity : public rt::MovieClip, public IActivity {
public:
    // dottedName: the class's full name, also the symbol its art is built from.
    explicit IClipActivity(const std::string& dottedName);

    void onPause() override;
    void onResume() override;
    void onStop() override;
    void onStart(const std::any& data = {}) override;
    void onCreated() override {}
    void onTick(core::TickInfo&) override {}
    int getState() const override { return state; }
    void onRestart(const std::any& data = {}) override { onStart(data); }

protected:
    template <class... Values>
    void log(const Values&... values) const {
        ::log(TAG, values...);
    }

    int state = static_cast<int>(vo::Constant::STATE_UNSET);
    const std::string TAG;  // the activity's full class name

private:
    void setState(uint32_t next);
};
