// The maker's web server stand-in as a program: for trying the game by hand
// and for the scenarios that need a server (see the README).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../MakerStandIn.h"

namespace {

// A signal handler may portably write only a few kinds of object, and volatile sig_atomic_t is one
// of them; the serving loop polls it.
volatile sig_atomic_t stopRequested = 0;
void onSignal(int) {
    stopRequested = 1;
}

// Returns 2 so that callers can pass it straight on as the exit code. With a null reason only the
// help is printed, and --help drops the 2 and exits with 0.
int usage(const char* why) {
    if (why) std::fprintf(stderr, "maker_standin: %s\n", why);
    std::fputs(
        "usage: maker_standin [--port N] [--config-file FILE] [--config TEXT] [--behave PATH=WHAT]...\n"
        "                     [-- COMMAND ARGS...]\n"
        "  Serves /getConfig.php, /, /appinfo/getinfo/, /app-privacy1.html and\n"
        "  /appresource/pages/moreapps.html on 127.0.0.1 (a free port unless --port).\n"
        "  --config TEXT, --config-file FILE  what /getConfig.php answers (default: every\n"
        "                       ad identifier and limits 3)\n"
        "  --behave PATH=WHAT   WHAT is answer, delay:MS, never, error, notjson, huge or huge:BYTES\n"
        "  --cartoons           the app information lists two cartoons with the section on, and\n"
        "                       COMMAND runs with PLAYHALL_CARTOONS=on\n"
        "  -- COMMAND ARGS...   runs COMMAND with {server} in its arguments replaced by the\n"
        "                       server's address, then exits with its exit code; without a\n"
        "                       command it serves until interrupted\n",
        stderr);
    return 2;
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. from must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string config;
    bool hasConfig = false;
    bool cartoons = false;
    std::vector<std::pair<std::string, std::string>> behaviours;
    std::vector<std::string> command;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps i onto the next argument and returns it, or null when none is left. It does not
        // look at the text, so "--config --cartoons" takes "--cartoons" as the answer.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--") {
            // Takes everything that is left, even words that look like options, and so ends the
            // outer loop too.
            for (++i; i < argc; ++i) command.emplace_back(argv[i]);
        } else if (a == "--port") {
            const char* v = value();
            // The length is tested before atoi runs, so the number always fits an int: 123456
            // fails on length, 70000 on the range.
            if (!v || std::strspn(v, "0123456789") != std::strlen(v) || std::strlen(v) > 5 || std::atoi(v) > 65535)
                return usage("--port takes a number from 0 to 65535");
            port = std::atoi(v);
        } else if (a == "--config") {
            const char* v = value();
            if (!v) return usage("--config needs a text");
            // --config and --config-file fill the same string, so the later one on the command
            // line wins.
            config = v;
            hasConfig = true;
        } else if (a == "--config-file") {
            const char* v = value();
            if (!v || !readFile(v, config)) return usage("--config-file needs a readable file");
            hasConfig = true;
        } else if (a == "--behave") {
            const char* v = value();
            std::string b = v ? v : "";
            size_t eq = b.find('=');
            if (eq == std::string::npos || eq == 0 || b[0] != '/') return usage("--behave takes /PATH=WHAT");
            // Split at the first equals sign; later ones stay in WHAT.
            behaviours.emplace_back(b.substr(0, eq), b.substr(eq + 1));
        } else if (a == "--cartoons") {
            cartoons = true;
        } else if (a == "--help" || a == "-h") {
            usage(nullptr);
            return 0;
        } else {
            return usage(("unknown option '" + a + "'").c_str());
        }
    }

    testsupport::MakerStandIn standIn(port);
    if (hasConfig) standIn.answer(testsupport::MakerStandIn::CONFIG, config);
    for (auto& [path, what] : behaviours)
        if (!standIn.behave(path, what)) return usage(("unknown behaviour '" + what + "'").c_str());
    std::string base = standIn.base();
    if (cartoons) {
        // Two cartoons on this host; the section on with a new one to announce.
        std::string movies;
        for (int n = 1; n <= 2; ++n) {
            std::string url = "https://127.0.0.1:" + std::to_string(standIn.port()) + "/cartoons/c" + std::to_string(n);
            if (n > 1) movies += ",";
            // Lengths come from n + 3, so the first cartoon gets "00:04" and the second "00:05".
            movies += R"({"zh":{"movie":")" + url + R"(zh.mp4","time":"00:0)" + std::to_string(n + 3) +
                      R"("},"en":{"movie":")" + url + R"(en.mp4","time":"00:0)" + std::to_string(n + 3) + R"("}})";
        }
        std::string info =
            replaceAll(standIn.defaultAppInfo(), R"("movies":[]})",
                       R"("movies":[)" + movies + R"(],"movieSetting":{"status":"on","newVideo":"c2","limit":6}})");
        standIn.answer(testsupport::MakerStandIn::APP_INFO, info);
        // Set before the fork, so the command inherits it.
        setenv("PLAYHALL_CARTOONS", "on", 1);
    }

    if (command.empty()) {
        signal(SIGINT, onSignal);
        signal(SIGTERM, onSignal);
        std::printf("maker stand-in at %s (Ctrl-C stops it)\n", base.c_str());
        // Piped output is buffered, and without the flush a waiting reader would not see the
        // address.
        std::fflush(stdout);
        while (!stopRequested) pause();
        return 0;
    }

    std::vector<std::string> args;
    for (auto& c : command) args.push_back(replaceAll(c, "{server}", base));
    std::vector<char*> cargs;
    // These pointers lead into the strings of args, which must not change until execvp has run.
    // The null added below marks the end of the list for it.
    for (auto& s : args) cargs.push_back(s.data());
    cargs.push_back(nullptr);
    pid_t child = fork();
    if (child < 0) {
        std::perror("maker_standin: fork");
        return 2;
    }
    if (child == 0) {
        execvp(cargs[0], cargs.data());
        std::fprintf(stderr, "maker_standin: cannot run %s: %s\n", cargs[0], std::strerror(errno));
        // _exit leaves out the exit handlers and stream flushing copied from the parent. 127 is
        // the code shells use for a command that cannot be found.
        _exit(127);
    }
    int status = 0;
    // A wait interrupted by a signal is simply repeated.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Follows the shell's way of reporting a kill: signal 15 gives 143.
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}
