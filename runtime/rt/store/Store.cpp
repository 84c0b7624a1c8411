/*
 * Keeps named JSON records either as files in one folder or in a map, behind a process-wide
 * instance that starts as the in-memory kind. Both kinds check the name first and answer a bad one
 * with a trace and null or false. On disk, a write encodes the value, checks its size, fills and
 * syncs a fresh temporary, renames it over the record and syncs the folder. A read first clears
 * leftover temporaries of that record, then loads and parses the file under the same size limit,
 * and moves what cannot be used out of the way.
 */
#include "rt/store/Store.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "rt/core/Trace.h"
#include "rt/net/Json.h"

namespace rt {
namespace fs = std::filesystem;

namespace {
// Built on first use, so code that runs during static initialisation can already reach it. The
// reference lets install() swap the store.
std::shared_ptr<Store>& current() {
    static std::shared_ptr<Store> s = std::make_shared<MemoryStore>();
    return s;
}

std::string errnoText() {
    return std::strerror(errno);
}

bool checkName(const std::string& name, const char* action) {
    if (Store::validName(name)) return true;
    trace(std::string("store: ") + action + " refused, bad record name \"" + name.substr(0, 80) + "\"");
    return false;
}

// One write() may take only part of the data: if 4096 of 10000 bytes go through, the next call
// starts at offset 4096. A return of 0 counts as failure, so the loop cannot spin.
bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Errors that say the record itself cannot be read, as opposed to the
// process running short of something for a moment.
bool recordUnreadable(int error) {
    // These errors say nothing about the file, so the record stays where it is. An absent file
    // would count as unreadable here, which is why read() handles ENOENT before asking.
    return error != EMFILE && error != ENFILE && error != ENOMEM && error != EINTR && error != EAGAIN;
}

// ".NAME.tmp.PID.N", as write() names its temporary files; pid is the writer.
bool temporaryOf(const std::string& file, const std::string& name, long& pid) {
    std::string prefix = "." + name + ".tmp.";
    if (file.compare(0, prefix.size(), prefix) != 0) return false;
    std::string rest = file.substr(prefix.size());
    auto dot = rest.find('.');
    if (dot == 0 || dot == std::string::npos || dot + 1 == rest.size()) return false;
    auto digits = [](const std::string& t) {
        return std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    // For "save", the file ".save.tmp.812.3" leaves "812.3" and gives pid 812. Digits on both
    // sides keep other records out: ".a.tmp.1.tmp.5.0" belongs to "a.tmp.1", and for "a" its tail
    // "tmp.5.0" fails. At most nine digits keep stol() in range.
    if (!digits(rest.substr(0, dot)) || !digits(rest.substr(dot + 1)) || dot > 9) return false;
    pid = std::stol(rest.substr(0, dot));
    return true;
}
}  // namespace

bool FileStore::syncFolder(std::string& why) {
    int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        // Taken before close(), which may overwrite errno.
        why = errnoText();
        if (fd >= 0) ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

// Signal 0 only probes: ESRCH means the writer is gone, while EPERM means it runs under another
// user, so its file stays.
void FileStore::removeStaleTemporaries(const std::string& name) {
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        long pid = 0;
        if (!temporaryOf(it->path().filename().string(), name, pid)) continue;
        // This process writes nothing while it reads; another one may be
        // writing its own temporary right now, unless it is gone.
        bool stale = pid == long(::getpid()) || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH);
        if (stale && ::unlink(it->path().c_str()) == 0) trace("store: removed " + it->path().string());
    }
}

void FileStore::keepAside(const std::string& name, const std::string& why) {
    // Kept for a look, and so that no later read trips on it again.
    std::string file = path(name);
    // Cannot collide with a record, whose file always ends in ".json". A file set aside earlier is
    // replaced, so only the latest is kept.
    std::string aside = file + ".damaged";
    std::error_code ec;
    fs::rename(file, aside, ec);
    trace("store: record \"" + name + "\" is " + why + ", moved to " + aside + (ec ? " failed: " + ec.message() : ""));
}

bool Store::validName(const std::string& name) {
    // Refusing a leading dot rules out "." and "..", and keeps the dotted temporaries of write()
    // apart from records.
    if (name.empty() || name.size() > kMaxNameLength || name[0] == '.') return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

Store& Store::instance() {
    return *current();
}
void Store::install(std::shared_ptr<Store> store) {
    // May destroy the store it replaces, so references taken from instance() must not be kept
    // across this call.
    current() = store ? std::move(store) : std::make_shared<MemoryStore>();
}

FileStore::FileStore(std::string folder) : folder_(std::move(folder)) {
    if (folder_.empty()) folder_ = defaultFolder();
}

std::string FileStore::defaultFolder() {
    if (char* pref = SDL_GetPrefPath("playhall", "playhall")) {
        std::string out = pref;
        SDL_free(pref);
        return out;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/playhall";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/playhall";
    // Relative to the working directory, the last resort when the environment names no home
    // either.
    return "playhall-store";
}

// Callers check the name first; nothing here stops one that contains a slash.
std::string FileStore::path(const std::string& name) const {
    return (fs::path(folder_) / (name + ".json")).string();
}

nlohmann::json FileStore::read(const std::string& name) {
    if (!checkName(name, "read")) return nullptr;
    removeStaleTemporaries(name);
    std::string file = path(name);
    // Never blocks: a pipe or device at the record's path is no record.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return nullptr;
        std::string why = errnoText();
        if (recordUnreadable(errno))
            keepAside(name, "unreadable (" + why + ")");
        else
            trace("store: cannot read " + file + ": " + why);
        return nullptr;
    }
    // Asks the open descriptor, not the path, so the file checked is the file read.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        keepAside(name, "not a regular file");
        return nullptr;
    }
    std::string text;
    char buf[8192];
    bool tooLarge = false, failed = false;
    int readErrno = 0;
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failed = true;
            // Saved because close() may change errno before the error is judged.
            readErrno = errno;
        }
        if (n <= 0) break;
        text.append(buf, size_t(n));
        // Tested after each chunk, so memory use stops within one buffer of the limit however
        // large the file is.
        if (text.size() > kMaxRecordBytes) {
            tooLarge = true;
            break;
        }
    }
    ::close(fd);
    if (failed) {
        std::string why = std::strerror(readErrno);
        if (recordUnreadable(readErrno))
            keepAside(name, "unreadable (" + why + ")");
        else
            trace("store: cannot read " + file + ": " + why);
        return nullptr;
    }
    // An oversized text is never parsed; it gets an error of its own and takes the same way out as
    // a damaged one.
    auto parsed = tooLarge ? Json::Parsed{nullptr, "larger than the record limit"} : Json::parse(text);
    if (parsed.ok()) return parsed.value;
    keepAside(name, "damaged (" + parsed.error + ")");
    return nullptr;
}

bool FileStore::write(const std::string& name, const nlohmann::json& value) {
    if (!checkName(name, "write")) return false;
    std::string text, error;
    if (!Json::encode(value, text, &error)) {
        trace("store: record \"" + name + "\" not written: " + error);
        return false;
    }
    // Refused before the disk is touched, since read() would set such a record aside as damaged.
    if (text.size() > kMaxRecordBytes) {
        trace("store: record \"" + name + "\" not written: larger than the record limit");
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        trace("store: cannot create folder " + folder_ + ": " + ec.message());
        return false;
    }
    // Shared by all file stores of the process, so no two writes pick the same temporary name.
    static std::atomic<unsigned> counter{0};
    std::string file = path(name);
    std::string temp =
        (fs::path(folder_) / ("." + name + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++)))
            .string();
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        trace("store: cannot write " + temp + ": " + errnoText());
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the record's name on an
    // incomplete file.
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    std::string why = ok ? "" : errnoText();
    // close() can still report a write error; it is taken only when nothing failed earlier, so the
    // first reason is the one traced.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errnoText();
    }
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        why = errnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        trace("store: record \"" + name + "\" not written: " + why);
        return false;
    }
    // Until the folder is synced the rename may not survive a power cut.
    if (!syncFolder(why)) {
        // False means not durable here, not unchanged: the new value already stands under the
        // record's name.
        trace("store: record \"" + name + "\" not written: cannot sync folder " + folder_ + ": " + why);
        return false;
    }
    return true;
}

nlohmann::json MemoryStore::read(const std::string& name) {
    if (!checkName(name, "read")) return nullptr;
    auto it = records_.find(name);
    // A default json value is null, the same answer an absent file gives.
    return it == records_.end() ? nlohmann::json() : it->second;
}

bool MemoryStore::write(const std::string& name, const nlohmann::json& value) {
    if (!checkName(name, "write")) return false;
    // Same checks as on disk, so a test sees what the file store would refuse.
    std::string text, error;
    if (!Json::encode(value, text, &error)) {
        trace("store: record \"" + name + "\" not written: " + error);
        return false;
    }
    records_[name] = value;
    return true;
}

}  // namespace rt
