#include "timeline/Scheduler.h"

namespace rt {

// Replaced by the timeline implementation.
void Scheduler::advancePlayheads() {}
void Scheduler::runFrameActions() {}

}  // namespace rt
