#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace rt {

// The index of a sound package: id -> WAV file and length, read from
// <dir>/index.json. Entries that fail the checks are skipped with a trace.
class SoundPackage {
public:
    struct Entry {
        std::string path;  // full path of the WAV
        uint32_t lengthMs = 0;
    };

    // False (with a trace) when the index is missing or unreadable; the
    // package is then empty and every id is unknown.
    bool load(const std::string& dir);

    const Entry* find(const std::string& id) const;
    const std::map<std::string, Entry>& entries() const { return entries_; }
    void add(const std::string& id, Entry e) { entries_[id] = std::move(e); }

private:
    std::map<std::string, Entry> entries_;
};

}  // namespace rt
