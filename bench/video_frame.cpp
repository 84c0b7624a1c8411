// The cost of a frame showing a cartoon: the player's view at 1920x1080 with
// a 1280x720 clip playing on the video plane through libmpv, beside the same
// frame without video. Every frame is advanced and drawn in full (as the
// window draws a changed frame) at 24 frames a second on the system clock;
// only the frame's own work on the main thread is timed. The decoder's CPU
// is the process's CPU time less the main thread's, over the wall time.
//
//     ninja -C build bench/video_frame && build/bench/video_frame
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "../tests/support/LoopbackServer.h"
#include "Goals.h"
#include "rt/assets/Library.h"
#include "rt/core/MainQueue.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/render/Renderer.h"
#include "rt/video/MpvVideo.h"
#include "rt/video/StageVideo.h"
#include "rt/video/VideoUrl.h"
#include "ui/movies/VPlayerAndroid.h"
#include "vo/GameData.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Caps each run by frame count, not by time, so frames that overrun their slot stretch the run
// past 10 s.
constexpr int kFrames = 240;  // 10 s at 24 frames a second
// Integer division gives 41666 microseconds, a hair under the exact 1/24 s.
constexpr auto kInterval = std::chrono::microseconds(1000000 / 24);

// The thread clock measures whichever thread calls this, so the main thread's figure has to be
// read on the main thread itself.
double cpuSeconds(clockid_t id) {
    timespec t{};
    clock_gettime(id, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

struct Figures {
    std::vector<double> ms;
    double decoderCpu = 0;  // share of one core
    int pictures = 0;
    double median() const { return at(0.5); }
    // Sorts a copy, so ms stays in frame order. The index is q times the count, rounded down: with
    // 240 frames, 0.5 picks index 120. The min keeps q = 1 from reading one past the end, and an
    // empty run gives 0.
    double at(double q) const {
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        return s.empty() ? 0 : s[std::min(s.size() - 1, size_t(q * double(s.size())))];
    }
    double worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

// Times kFrames frames. A null plane means the run has no video: the picture count then stays 0,
// while the CPU share is still worked out and shows what the other threads use anyway.
Figures run(rt::Stage& stage, rt::FrameLoop& loop, rt::BitmapData& screen, const rt::StageVideo* plane) {
    Figures f;
    // Starts from the picture already showing, so only changes during the run are counted.
    const rt::BitmapData* last = plane ? plane->picture().get() : nullptr;
    double proc0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID), main0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    auto wall0 = Clock::now(), next = wall0;
    for (int i = 0; i < kFrames; ++i) {
        // Wake times sit on a fixed grid from wall0, so one slow frame doesn't shift the later
        // ones. A frame that overruns its slot makes the next start at once. The sleep ends before
        // t0 and so is not part of the frame time.
        std::this_thread::sleep_until(next);
        next += kInterval;
        auto t0 = Clock::now();
        loop.runFrame();
        rt::Renderer::shared().renderStage(stage, screen);
        f.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        // Compares addresses once per frame, so two pictures arriving within one frame count as
        // one.
        if (plane && plane->picture().get() != last) {
            last = plane->picture().get();
            ++f.pictures;
        }
    }
    double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    double proc = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - proc0, main = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - main0;
    // Counts all threads but the calling one. If the process used 3 s of CPU and this thread 2 s
    // over 10 s, the share is 0.1, printed as 10.0 %.
    f.decoderCpu = (proc - main) / wall;
    return f;
}

void print(const char* what, const Figures& f) {
    std::printf("%-22s median %6.2f ms  p95 %6.2f ms  worst %6.2f ms  pictures %3d  decoder CPU %5.1f %% of a core\n",
                what, f.median(), f.at(0.95), f.worst(), f.pictures, f.decoderCpu * 100);
}

// Makes a 14 s clip, long enough to outlast the 10 s measured run, and returns its bytes. An empty
// string tells main() that ffmpeg failed.
std::string makeClip() {
    fs::path out = fs::temp_directory_path() / "playhall_bench_clip.mp4";
    std::string cmd =
        "ffmpeg -nostdin -hide_banner -loglevel error -f lavfi -i testsrc2=size=1280x720:rate=24:duration=14 "
        "-f lavfi -i sine=frequency=330:duration=14 -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac "
        "-shortest -movflags +faststart -y '" +
        out.string() + "'";
    if (std::system(cmd.c_str()) != 0) return {};
    std::stringstream bytes;
    {
        // The inner block closes the file before it is removed.
        std::ifstream in(out, std::ios::binary);
        bytes << in.rdbuf();
    }
    fs::remove(out);
    return bytes.str();
}

}  // namespace

int main() {
    std::string clip = makeClip();
    if (clip.empty()) {
        std::fprintf(stderr, "video_frame: ffmpeg could not make the clip\n");
        return 1;
    }
    if (!rt::Library::instance().loadFolder(std::string(ASSETS_DIR) + "/document")) {
        std::fprintf(stderr, "video_frame: no art document in %s\n", ASSETS_DIR);
        return 1;
    }
    testsupport::LoopbackServer server;
    server.answer("/cartoon.mp4", 200, clip);
    rt::setVideoLoopbackHttpAllowed(true);
    rt::VideoService::install(std::make_shared<rt::MpvVideoService>(rt::MpvVideoService::Audio::Null));

    rt::Stage stage(1920, 1080);
    vo::GameData::stage = &stage;
    rt::FrameLoop loop(stage);
    rt::BitmapData screen(1920, 1080);
    auto view = std::make_shared<rt::MovieClip>("MoviesArt_PlayerView");
    view->setX(52);
    view->setY(201);
    stage.addChild(view);
    auto player = std::make_shared<ui::movies::VPlayerAndroid>(view);
    player->layout(1);
    // Gives the player up to four frames to become ready; the benchmark goes on either way.
    for (int i = 0; i < 4 && !player->isReady(); ++i) loop.runFrame();

    // Measured before playVideo, with the same stage and view, so the two runs differ only by the
    // clip.
    Figures none = run(stage, loop, screen, nullptr);

    player->playVideo(server.url("/cartoon.mp4"));
    auto deadline = Clock::now() + std::chrono::seconds(10);
    // Frames keep running while the first picture is awaited, so start-up cost stays out of the
    // timed run. The deadline ends the wait if no picture comes.
    while (!(player->video() && player->video()->picture()) && Clock::now() < deadline) {
        loop.runFrame();
        std::this_thread::sleep_for(kInterval);
    }
    if (!player->video() || !player->video()->picture()) {
        std::fprintf(stderr, "video_frame: the clip did not start\n");
        return 1;
    }
    Figures video = run(stage, loop, screen, player->video().get());

    std::printf("frame at 1920x1080, player's view, drawn in full every frame, %d frames at 24 fps\n", kFrames);
    print("without video", none);
    print("with 1280x720 video", video);
    // With medians of 6 ms and 4 ms the ratio is 1.50. The goal is checked against the run with
    // video only.
    std::printf("ratio of medians (with / without): %.2f; goal: median under %.0f ms (%s)\n",
                video.median() / none.median(), bench::kMedianGoalMs,
                bench::verdict(video.median() < bench::kMedianGoalMs));
    // The player goes before the view it was built on leaves the stage. The queue is drained after
    // both, so work still waiting there runs while the stage exists.
    player->destroy();
    player.reset();
    stage.removeChildren();
    rt::MainQueue::drain();
    vo::GameData::stage = {};
    return 0;
}
