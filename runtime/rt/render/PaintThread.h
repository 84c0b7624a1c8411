#pragma once
#include <chrono>
#include <memory>

#include "rt/core/Geometry.h"
#include "rt/display/Bitmap.h"

namespace rt {

// Paints art into bitmap data on a thread of its own, with a renderer of its
// own (no raster cache), one job at a time in the order given. Off until
// started: the window starts it, headless runs paint in step so their
// pictures stay exact.
//
// What keeps it apart from the main thread: the art is a drawing copy
// (rt/display/DrawingCopy.h) that the main thread leaves alone while a job
// of it is queued or painted, and the target is bitmap data that nothing
// shows until its job is done. Everything else (starting, stopping, every
// Job call) is the main thread's. A job's pixels are taken on the main
// thread, between or within frames, never pushed into the display.
class PaintThread {
public:
    static void start();
    // Finishes the job in hand, drops the queued ones and joins the thread.
    static void stop();
    static bool running();

    // One piece of art to paint. Dropping the handle cancels the job: a
    // queued one is taken off the queue, one being painted is waited for, so
    // the art and the target may go right after.
    class Job {
    public:
        Job() = default;
        ~Job();
        Job(Job&& o) noexcept;
        Job& operator=(Job&& o) noexcept;
        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;

        explicit operator bool() const { return state_ != nullptr; }
        // The pixels are there (a look: never waits).
        bool painted() const;
        // The pixels are wanted now: waits for a job being painted; a job
        // still queued is taken off the queue, for the caller to paint where
        // it stands. True when the target holds the art.
        bool claim();
        // What the art is painted into: the pixels given, or once painted
        // those the thread made (null before).
        const BitmapDataPtr& target() const;
        // Takes a queued job off the queue without waiting; false while it
        // is being painted (keep the handle until painted() says so).
        bool cancel();

        struct State;  // shared with the thread

    private:
        friend class PaintThread;
        std::shared_ptr<State> state_;
    };

    // Queues a smoothed draw of art through matrix into width x height
    // pixels: those given (shown by no bitmap, cleared first on the thread),
    // else new ones the thread makes, so that neither clearing nor fresh
    // pages cost the main thread. The art must outlive the job. An empty job
    // when the thread is not running.
    static Job paint(const DisplayObject& art, const Matrix& matrix, int width, int height,
                     BitmapDataPtr reuse = nullptr);

    // Waits until nothing is queued or being painted, or the deadline has
    // passed: a benchmark lets the thread use the time a window would spend
    // waiting for its next frame.
    static void idleUntil(std::chrono::steady_clock::time_point deadline);
};

}  // namespace rt
