#pragma once

namespace rt {

// The frame loop's view of all timeline clips.
class Scheduler {
public:
    // Step 2: every playing clip that existed before this frame advances one
    // frame; timeline children of ending spans go, those of new spans are built.
    static void advancePlayheads();
    // Step 4: actions of the frames entered in step 2, in advance order.
    static void runFrameActions();
};

}  // namespace rt
