#pragma once
#include <functional>
#include <string>
#include <vector>

namespace rt {

// The debug trace: every line goes to the sinks in order and is kept for tests.
class Trace {
public:
    static void line(const std::string& text);
    static const std::vector<std::string>& lines();
    static void clear();
    // Echo lines to stderr (the window and the headless runner turn this on).
    static void setEcho(bool echo);
    // Keeps at most this many lines (oldest dropped) so long runs stay bounded.
    static void setLimit(size_t maxLines);
};

inline void trace(const std::string& text) {
    Trace::line(text);
}

}  // namespace rt
