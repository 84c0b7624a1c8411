/*
 * Collects trace lines in one process-wide list, or in the calling thread's innermost capture
 * while one is alive. Captures nest through outer_, so they must be destroyed in reverse order of
 * creation and on the thread that made them.
 */
#include "rt/core/Trace.h"

#include <cstdio>

namespace rt {
namespace {
struct TraceState {
    std::vector<std::string> lines;
    bool echo = false;
    size_t limit = 200000;
};
TraceState& state() {
    static TraceState s;
    return s;
}
thread_local TraceCapture* t_capture = nullptr;
}  // namespace

TraceCapture::TraceCapture() : outer_(t_capture) {
    t_capture = this;
}

TraceCapture::~TraceCapture() {
    t_capture = outer_;
}

std::vector<std::string> TraceCapture::take() {
    std::vector<std::string> out;
    out.swap(lines_);
    return out;
}

void Trace::line(const std::string& text) {
    if (t_capture) {
        t_capture->lines_.push_back(text);
        return;
    }
    auto& s = state();
    // Dropping half at once keeps the shifting of the remaining lines rare: at the default limit
    // the oldest 100000 go.
    if (s.lines.size() >= s.limit) s.lines.erase(s.lines.begin(), s.lines.begin() + s.limit / 2);
    s.lines.push_back(text);
    if (s.echo) std::fprintf(stderr, "%s\n", text.c_str());
}

const std::vector<std::string>& Trace::lines() {
    return state().lines;
}
void Trace::clear() {
    state().lines.clear();
}
void Trace::setEcho(bool echo) {
    state().echo = echo;
}
void Trace::setLimit(size_t maxLines) {
    // The minimum is 2 because half of 1 rounds down to 0, and nothing would be dropped.
    state().limit = maxLines < 2 ? 2 : maxLines;
}

}  // namespace rt
