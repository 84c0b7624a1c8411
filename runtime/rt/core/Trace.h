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

// While one lives, the lines traced on its thread are kept in it instead:
// a thread other than the main one hands them over with take(), and the
// main thread, which owns the trace, traces them.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    std::vector<std::string> take();

private:
    friend class Trace;
    std::vector<std::string> lines_;
    TraceCapture* outer_;
};

inline void trace(const std::string& text) {
    Trace::line(text);
}

}  // namespace rt
