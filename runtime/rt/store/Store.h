#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace rt {

// Named records of JSON values that outlive the run. A read of an absent,
// damaged or badly named record gives null; a write is durable when it
// returns true. Failures are traced, never thrown.
class Store {
public:
    virtual ~Store() = default;
    virtual nlohmann::json read(const std::string& name) = 0;
    virtual bool write(const std::string& name, const nlohmann::json& value) = 0;

    // Letters, digits, '_', '-' and '.', not starting with '.', at most
    // kMaxNameLength: a name can never reach outside the store's folder.
    static constexpr size_t kMaxNameLength = 64;
    static bool validName(const std::string& name);

    static Store& instance();
    // Null restores the default, a memory store that persists nothing.
    static void install(std::shared_ptr<Store> store);
};

// One JSON file per record in a folder. Writes go to a temporary file that is
// synced and then renamed over the record, and the folder is synced, so a
// record is either the old or the new value, never half of one. A record that
// does not parse, cannot be read or is not a regular file is moved aside to
// "<name>.json.damaged" and reads as absent. Reading a record removes the
// temporary files that interrupted writes of it left behind.
class FileStore : public Store {
public:
    static constexpr size_t kMaxRecordBytes = 1 << 20;

    explicit FileStore(std::string folder);
    nlohmann::json read(const std::string& name) override;
    bool write(const std::string& name, const nlohmann::json& value) override;
    const std::string& folder() const { return folder_; }

    // The per-user data folder (SDL's pref path, else $XDG_DATA_HOME or
    // ~/.local/share, each with "playhall").
    static std::string defaultFolder();

protected:
    // fsync of the folder after a rename; false with the reason on failure.
    virtual bool syncFolder(std::string& why);

private:
    std::string path(const std::string& name) const;
    void removeStaleTemporaries(const std::string& name);
    void keepAside(const std::string& name, const std::string& why);
    std::string folder_;
};

// Records kept in memory; tests pre-seed it.
class MemoryStore : public Store {
public:
    MemoryStore() = default;
    explicit MemoryStore(std::map<std::string, nlohmann::json> seed) : records_(std::move(seed)) {}
    nlohmann::json read(const std::string& name) override;
    bool write(const std::string& name, const nlohmann::json& value) override;
    const std::map<std::string, nlohmann::json>& records() const { return records_; }

private:
    std::map<std::string, nlohmann::json> records_;
};

}  // namespace rt
