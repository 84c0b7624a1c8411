#pragma once
#include <memory>

#include "IClipActivity.h"
#include "core/MessageData.h"
#include "display/TextField.h"

// The game activity, one for the run. Until the hall is built it is an
// empty scene whose art says so, laid out like the game (design height
// scaled to the screen height, centred across). A status line under the
// art's label shows its state and the ticks it has been given.
class GameApp : public IClipActivity {
public:
    static std::shared_ptr<GameApp> getInstance();

    void onStart(const std::any& data = {}) override;
    void onStop() override;
    void onPause() override;
    void onResume() override;
    void onTick(core::TickInfo& info) override;
    // Leaves the scene; the activity and its state survive.
    void destroy();

    void layout();

    int tickCount() const { return ticks_; }
    uint32_t lastDt() const { return lastDt_; }

private:
    GameApp();
    void onAdded(rt::Event& event);
    void onRemoved(rt::Event& event);
    void onResize(core::MessageData& data);
    void build();
    void showStatus();

    bool built_ = false;
    int ticks_ = 0;
    uint32_t lastDt_ = 0;
    std::shared_ptr<rt::TextField> status_;
};
