#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace rt {

class Stage;

// Runs one frame in the fixed order: input and async results, playheads,
// the per-frame event, frame actions, tweens and timers, draw.
class FrameLoop {
public:
    explicit FrameLoop(Stage& stage);

    void runFrame();
    uint64_t frameCount() const { return frames_; }
    // Step 6: the platform draws here (the headless backend draws on demand).
    void setDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }
    // Step 1: the platform delivers queued input here.
    void setInputHook(std::function<void()> input) { input_ = std::move(input); }

private:
    Stage& stage_;
    uint64_t frames_ = 0;
    std::function<void()> draw_;
    std::function<void()> input_;
};

}  // namespace rt
