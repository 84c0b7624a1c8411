#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace vo {

// The cartoon section's settings.
struct MovieSetting {
    static constexpr size_t MAX_ID_BYTES = 128;
    std::string status;  // "on" shows the start screen's cartoon button
    bool hasNewVideo = false;
    std::string newVideo;  // the newest cartoon's identifier, when there is one
    int limit = 1;         // cartoons per page, at least 1

    bool on() const { return status == "on"; }

    // Null (with why) when the settings cannot run the section: not an
    // object or a limit that is not a whole number of at least 1. A newVideo
    // that is missing or not short text counts as nothing new.
    static std::optional<MovieSetting> fromJson(const nlohmann::json& j, std::string& problem);
};

}  // namespace vo
