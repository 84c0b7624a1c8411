/*
 * Loads a JSON index of sounds into a map from id to WAV path and length, then answers lookups
 * from that map. A problem with the index as a whole makes loading fail with the map left empty,
 * while a bad entry is traced and skipped and the others still load. Ids and file names pass
 * character whitelists before a path is built from them. The WAV files themselves are not opened
 * here.
 */
#include "rt/audio/SoundPackage.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "rt/core/Trace.h"

namespace rt {
namespace {
constexpr size_t kMaxIndexBytes = 1 << 20;
constexpr size_t kMaxEntries = 4096;
constexpr uint32_t kMaxLengthMs = 10 * 60 * 1000;

bool plainId(const std::string& id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// A file name inside the package folder: no folders, no "..".
bool plainFile(const std::string& f) {
    if (f.empty() || f.size() > 128 || f[0] == '.') return false;
    // The length test comes first because size() - 4 would wrap for shorter names. The match is
    // case-sensitive, so "a.WAV" is refused.
    if (f.size() < 5 || f.compare(f.size() - 4, 4, ".wav") != 0) return false;
    return std::all_of(f.begin(), f.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}
}  // namespace

bool SoundPackage::load(const std::string& dir) {
    entries_.clear();
    std::string path = dir + "/index.json";
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        trace("sound package: cannot open " + path);
        return false;
    }
    std::string text;
    // Room for one byte over the limit: a file of exactly 1048576 bytes passes, and a longer one
    // is noticed without being read whole.
    text.resize(kMaxIndexBytes + 1);
    f.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(f.gcount()));
    if (text.size() > kMaxIndexBytes) {
        trace("sound package: " + path + " is too large");
        return false;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is tested before
    // the members are looked up.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sounds") || !doc["sounds"].is_object()) {
        trace("sound package: " + path + " is not a sound index (an object with \"sounds\")");
        return false;
    }
    for (auto& [id, e] : doc["sounds"].items()) {
        if (entries_.size() >= kMaxEntries) {
            trace("sound package: more than " + std::to_string(kMaxEntries) + " sounds, the rest skipped");
            break;
        }
        if (!plainId(id)) {
            trace("sound package: bad sound id '" + id + "' skipped");
            continue;
        }
        // The type tests come before get, which throws on a mismatch. Negative and fractional
        // lengths fail too, and comparing in 64 bits keeps a huge value from wrapping into range
        // when it is narrowed below.
        if (!e.is_object() || !e.contains("file") || !e["file"].is_string() || !e.contains("lengthMs") ||
            !e["lengthMs"].is_number_unsigned() || e["lengthMs"].get<uint64_t>() > kMaxLengthMs) {
            trace("sound package: entry '" + id + "' needs \"file\" and \"lengthMs\" (0.." +
                  std::to_string(kMaxLengthMs) + "); skipped");
            continue;
        }
        std::string file = e["file"].get<std::string>();
        if (!plainFile(file)) {
            trace("sound package: entry '" + id + "' names a bad file '" + file + "'; skipped");
            continue;
        }
        entries_[id] = Entry{dir + "/" + file, static_cast<uint32_t>(e["lengthMs"].get<uint64_t>())};
    }
    return true;
}

// The pointer refers into the map, so the next load(), which clears it, leaves the pointer
// dangling.
const SoundPackage::Entry* SoundPackage::find(const std::string& id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace rt
