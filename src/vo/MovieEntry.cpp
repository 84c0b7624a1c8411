/*
 * Turns a JSON list of cartoons into checked entries, each holding a Chinese and an English
 * version. Checks run from the list down to the single version, and the reason for a failure
 * travels back up through the problem text, gaining the language key on the way, until the list
 * reader logs it. One bad version rejects its whole entry but not the rest of the list.
 */
#include "vo/MovieEntry.h"

#include <algorithm>

#include "log.h"
#include "rt/device/Device.h"
#include "rt/video/VideoUrl.h"

namespace vo {

namespace {

// Well-formed UTF-8 with no control characters: the text is shown as it is.
bool plainUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // n is the number of continuation bytes the lead byte announces, with 4 marking an invalid
        // lead. For 0xE4, the shift by 4 gives 0xE, so two more bytes must follow.
        size_t n = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 4;
        // Must come before the loop below, which reads up to s[i + n].
        if (n == 4 || i + n >= s.size()) return false;  // a bad lead byte, or cut short
        if (n == 0 && (c < 0x20 || c == 0x7F)) return false;
        for (size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n + 1;
    }
    return true;
}

}  // namespace

std::optional<MovieLangInfo> MovieLangInfo::fromJson(const nlohmann::json& j, std::string& problem) {
    // The comma expression stores the reason first and then returns the empty optional.
    if (!j.is_object()) return problem = "not an object", std::nullopt;
    auto movie = j.find("movie");
    auto time = j.find("time");
    if (movie == j.end() || !movie->is_string()) return problem = "no movie address", std::nullopt;
    if (time == j.end() || !time->is_string()) return problem = "no time text", std::nullopt;
    MovieLangInfo info{movie->get<std::string>(), time->get<std::string>()};
    if (auto why = rt::videoUrlProblem(info.movie); !why.empty()) return problem = "movie: " + why, std::nullopt;
    // The limit counts bytes, not characters: 32 bytes hold ten three-byte Chinese characters.
    if (info.time.size() > MAX_TIME_BYTES || !plainUtf8(info.time))
        return problem = "time is not short plain text", std::nullopt;
    return info;
}

std::optional<MovieEntry> MovieEntry::fromJson(const nlohmann::json& j, std::string& problem) {
    if (!j.is_object()) return problem = "not an object", std::nullopt;
    MovieEntry entry;
    for (const char* key : {"zh", "en"}) {
        auto it = j.find(key);
        if (it == j.end()) return problem = std::string("no \"") + key + "\" version", std::nullopt;
        std::string why;
        auto info = MovieLangInfo::fromJson(*it, why);
        if (!info) return problem = std::string(key) + ": " + why, std::nullopt;
        (std::string(key) == "zh" ? entry.zh : entry.en) = *info;
    }
    return entry;
}

std::vector<MovieEntry> MovieEntry::listFromJson(const nlohmann::json& j) {
    std::vector<MovieEntry> out;
    if (!j.is_array()) {
        log("vo.MovieEntry", "cartoon list is not an array");
        return out;
    }
    // An oversized list is refused whole rather than cut to its first entries.
    if (j.size() > MAX_ENTRIES) {
        log("vo.MovieEntry", "cartoon list too long", j.size());
        return out;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        std::string why;
        if (auto entry = fromJson(j[i], why))
            out.push_back(std::move(*entry));
        else
            log("vo.MovieEntry", "cartoon left out", i, why);
    }
    return out;
}

std::string movieLangKey() {
    // The search is case-sensitive, so "zh-CN" gives "zh".
    return rt::Device::instance().language().find("zh") != std::string::npos ? "zh" : "en";
}

}  // namespace vo
