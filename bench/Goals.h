#pragma once
#include <sys/resource.h>

// The frame and memory goals every game benchmark prints its figures beside.
namespace bench {

constexpr double kMedianGoalMs = 8;
constexpr double kWorstGoalMs = 16;
constexpr double kEntryGoalMs = 33;  // no frame of a scene entry above this
constexpr double kMemoryGoalMb = 250;

// The process's peak resident memory so far.
inline double peakMb() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss / 1024.0;  // kilobytes on Linux
}

inline const char* verdict(bool ok) { return ok ? "ok" : "MISSED"; }

}  // namespace bench
