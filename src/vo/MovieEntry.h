#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace vo {

// One language version of a cartoon: the stream's address and its running
// time, shown verbatim as plain text.
struct MovieLangInfo {
    static constexpr size_t MAX_TIME_BYTES = 32;
    std::string movie;
    std::string time;

    // Null when the version is unusable: not an object, an address the player
    // refuses, or a time that is not short valid UTF-8 text.
    static std::optional<MovieLangInfo> fromJson(const nlohmann::json& j, std::string& problem);
};

// One cartoon: its Chinese and English versions.
struct MovieEntry {
    static constexpr size_t MAX_ENTRIES = 200;
    MovieLangInfo zh;
    MovieLangInfo en;

    // The version for a device language: "zh" when it contains "zh".
    const MovieLangInfo& version(const std::string& key) const { return key == "zh" ? zh : en; }

    static std::optional<MovieEntry> fromJson(const nlohmann::json& j, std::string& problem);
    // The usable entries of a list in order; a bad entry is traced and left
    // out. Empty when the list is not an array or is longer than MAX_ENTRIES.
    static std::vector<MovieEntry> listFromJson(const nlohmann::json& j);
};

// "zh" when the device language contains "zh", else "en".
std::string movieLangKey();

}  // namespace vo
