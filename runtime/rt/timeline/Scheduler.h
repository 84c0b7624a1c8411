#pragma once
#include <cstdint>

namespace rt {

class MovieClip;

// The frame loop's view of all timeline clips: a weak registry of the clips
// that can advance, in the order their construction began.
class Scheduler {
public:
    // Marks the start of a frame: clips made from here on first advance in
    // the next frame. Without it, clips made before step 2 advance.
    static void beginFrame();
    // Step 2: every playing clip that existed before this frame advances one
    // frame; timeline children of ending spans go, those of new spans are built.
    static void advancePlayheads();
    // Step 4: actions of the frames entered in step 2, in advance order, for
    // clips still alive and still on that frame.
    static void runFrameActions();

private:
    friend class MovieClip;
    static uint64_t enroll(MovieClip* clip);
};

}  // namespace rt
