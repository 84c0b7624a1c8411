#include "rt/render/PaintThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "rt/core/Trace.h"
#include "rt/render/Renderer.h"

namespace rt {

struct PaintThread::Job::State {
    enum class Step { Queued, Painting, Done, Dropped };
    const DisplayObject* art = nullptr;
    Matrix matrix;
    int width = 0, height = 0;
    BitmapDataPtr target;  // written by the thread only while it paints
    Step step = Step::Queued;  // guarded by the worker's mutex
};

namespace {

using State = PaintThread::Job::State;
using Step = State::Step;

struct Worker {
    std::mutex m;
    std::condition_variable wake;     // a job queued, or stop
    std::condition_variable settled;  // a job done
    std::deque<std::shared_ptr<State>> queue;
    bool painting = false;
    bool stop = false;
    std::vector<std::string> traces;  // traced while painting, for the main thread
    // Made and destroyed on the main thread, used only by the worker between.
    std::unique_ptr<Renderer> renderer;
    std::thread thread;

    void loop() {
#if defined(__linux__)
        // Work done ahead: where cores are scarce, the frames come first.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
        for (;;) {
            std::shared_ptr<State> job;
            {
                std::unique_lock<std::mutex> lock(m);
                wake.wait(lock, [this] { return stop || !queue.empty(); });
                if (stop) return;
                job = std::move(queue.front());
                queue.pop_front();
                job->step = Step::Painting;
                painting = true;
            }
            std::vector<std::string> lines;
            {
                TraceCapture capture;
                if (job->target)
                    job->target->fill(0x00000000);
                else
                    job->target = std::make_shared<BitmapData>(job->width, job->height);
                renderer->paintDetached(*job->art, job->matrix, *job->target);
                lines = capture.take();
            }
            std::lock_guard<std::mutex> lock(m);
            job->step = Step::Done;
            painting = false;
            // The handle holds the job until it is done: the last hold is
            // never this thread's.
            job.reset();
            for (auto& line : lines) traces.push_back(std::move(line));
            settled.notify_all();
        }
    }
};

// The main thread's alone. Never destroyed at exit: handles held by
// objects that outlive main() may still ask.
Worker*& worker() {
    static Worker* w = nullptr;
    return w;
}

// Traces the lines the thread kept, on the main thread.
void passTraces(Worker& w) {
    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> lock(w.m);
        lines.swap(w.traces);
    }
    for (const auto& line : lines) trace(line);
}

}  // namespace

void PaintThread::start() {
    Worker*& w = worker();
    if (w) return;
    w = new Worker;
    w->renderer = std::make_unique<Renderer>();
    // Strips are pictures of their own: a cache would only hold memory.
    w->renderer->setCaching(false);
    w->thread = std::thread([raw = w] { raw->loop(); });
}

void PaintThread::stop() {
    Worker*& w = worker();
    if (!w) return;
    {
        std::lock_guard<std::mutex> lock(w->m);
        w->stop = true;
        for (auto& job : w->queue) job->step = Step::Dropped;
        w->queue.clear();
    }
    w->wake.notify_all();
    w->thread.join();
    passTraces(*w);
    delete w;
    w = nullptr;
}

bool PaintThread::running() {
    return worker() != nullptr;
}

PaintThread::Job PaintThread::paint(const DisplayObject& art, const Matrix& matrix, int width, int height,
                                    BitmapDataPtr reuse) {
    Job job;
    Worker*& w = worker();
    if (!w || !BitmapData::sizeAllowed(width, height) || (reuse && (reuse->width() != width || reuse->height() != height)))
        return job;
    passTraces(*w);
    job.state_ = std::make_shared<State>();
    job.state_->art = &art;
    job.state_->matrix = matrix;
    job.state_->width = width;
    job.state_->height = height;
    job.state_->target = std::move(reuse);
    {
        std::lock_guard<std::mutex> lock(w->m);
        w->queue.push_back(job.state_);
    }
    w->wake.notify_one();
    return job;
}

void PaintThread::idleUntil(std::chrono::steady_clock::time_point deadline) {
    Worker*& w = worker();
    if (!w) return;
    {
        std::unique_lock<std::mutex> lock(w->m);
        w->settled.wait_until(lock, deadline, [&] { return w->queue.empty() && !w->painting; });
    }
    passTraces(*w);
}

namespace {

// A queued job taken off the queue (with the worker's mutex held).
void unqueue(Worker& w, State& job, const std::shared_ptr<State>& handle) {
    if (job.step != Step::Queued) return;
    for (auto it = w.queue.begin(); it != w.queue.end(); ++it) {
        if (*it != handle) continue;
        w.queue.erase(it);
        break;
    }
    job.step = Step::Dropped;
}

}  // namespace

PaintThread::Job::~Job() {
    if (!state_) return;
    Worker* w = worker();
    if (!w) return;  // stopped: nothing is painted any more
    std::unique_lock<std::mutex> lock(w->m);
    unqueue(*w, *state_, state_);
    w->settled.wait(lock, [this] { return state_->step != Step::Painting; });
}

PaintThread::Job::Job(Job&& o) noexcept : state_(std::move(o.state_)) {}

PaintThread::Job& PaintThread::Job::operator=(Job&& o) noexcept {
    if (this != &o) {
        Job gone(std::move(*this));
        state_ = std::move(o.state_);
    }
    return *this;
}

bool PaintThread::Job::cancel() {
    if (!state_) return true;
    Worker* w = worker();
    if (!w) return true;
    std::lock_guard<std::mutex> lock(w->m);
    unqueue(*w, *state_, state_);
    return state_->step != Step::Painting;
}

bool PaintThread::Job::painted() const {
    if (!state_) return false;
    Worker* w = worker();
    if (!w) return state_->step == Step::Done;
    std::lock_guard<std::mutex> lock(w->m);
    return state_->step == Step::Done;
}

bool PaintThread::Job::claim() {
    if (!state_) return false;
    Worker* w = worker();
    if (!w) return state_->step == Step::Done;
    bool done = false;
    {
        std::unique_lock<std::mutex> lock(w->m);
        unqueue(*w, *state_, state_);
        w->settled.wait(lock, [this] { return state_->step != Step::Painting; });
        done = state_->step == Step::Done;
    }
    passTraces(*w);
    return done;
}

const BitmapDataPtr& PaintThread::Job::target() const {
    static const BitmapDataPtr none;
    return state_ ? state_->target : none;
}

}  // namespace rt
