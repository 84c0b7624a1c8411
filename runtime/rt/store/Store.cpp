#include "rt/store/Store.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Makes the rename itself durable.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

bool Store::validName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength || name[0] == '.') return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

Store& Store::instance() {
    return *current();
}
void Store::install(std::shared_ptr<Store> store) {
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
    return "playhall-store";
}

std::string FileStore::path(const std::string& name) const {
    return (fs::path(folder_) / (name + ".json")).string();
}

nlohmann::json FileStore::read(const std::string& name) {
    if (!checkName(name, "read")) return nullptr;
    std::string file = path(name);
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) trace("store: cannot read " + file + ": " + errnoText());
        return nullptr;
    }
    std::string text;
    char buf[8192];
    bool tooLarge = false, failed = false;
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        text.append(buf, size_t(n));
        if (text.size() > kMaxRecordBytes) {
            tooLarge = true;
            break;
        }
    }
    ::close(fd);
    if (failed) {
        trace("store: cannot read " + file + ": " + errnoText());
        return nullptr;
    }
    auto parsed = tooLarge ? Json::Parsed{nullptr, "larger than the record limit"} : Json::parse(text);
    if (parsed.ok()) return parsed.value;
    // Kept aside for a look, and so that no later read trips on it again.
    std::string aside = file + ".damaged";
    std::error_code ec;
    fs::rename(file, aside, ec);
    trace("store: record \"" + name + "\" is damaged (" + parsed.error + "), moved to " + aside +
          (ec ? " failed: " + ec.message() : ""));
    return nullptr;
}

bool FileStore::write(const std::string& name, const nlohmann::json& value) {
    if (!checkName(name, "write")) return false;
    std::string text, error;
    if (!Json::encode(value, text, &error)) {
        trace("store: record \"" + name + "\" not written: " + error);
        return false;
    }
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
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    std::string why = ok ? "" : errnoText();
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
    syncFolder(folder_);
    return true;
}

nlohmann::json MemoryStore::read(const std::string& name) {
    if (!checkName(name, "read")) return nullptr;
    auto it = records_.find(name);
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
