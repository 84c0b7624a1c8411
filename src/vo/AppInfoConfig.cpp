/*
 * Turns the parsed app information into an AppInfoConfig, collecting a readable reason for
 * everything it cannot use. The cartoon sections are copied unchecked, the package address is
 * checked alone, and each tile then joins an entry of thumbs with the object info holds under its
 * id. Only an answer that is no object ends without a config; later trouble costs just the piece
 * concerned. The helpers report through a shared string that is meaningful only after a failure.
 */
#include "vo/AppInfoConfig.h"

#include "rt/device/UrlOpener.h"

namespace vo {

namespace {

// The pointer leads into object itself, so it is valid only while that JSON value lives unchanged.
const nlohmann::json* member(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A short string member, or none (with the reason) when absent, not text or too long.
std::optional<std::string> text(const nlohmann::json& object, const char* key, size_t max, std::string& why) {
    const auto* value = member(object, key);
    if (!value) {
        why = std::string("no ") + key;
    } else if (!value->is_string()) {
        why = std::string(key) + " is not text";
    } else if (value->get_ref<const std::string&>().empty()) {
        why = std::string(key) + " is empty";
    } else if (value->get_ref<const std::string&>().size() > max) {
        // The size is counted in bytes, so UTF-8 text outside ASCII reaches the limit with fewer
        // visible characters.
        why = std::string(key) + " is longer than " + std::to_string(max) + " characters";
    } else {
        return value->get<std::string>();
    }
    return std::nullopt;
}

// An absent section becomes JSON null, so it cannot be told from one sent as null.
nlohmann::json kept(const nlohmann::json& answer, const char* key) {
    const auto* value = member(answer, key);
    return value ? *value : nlohmann::json();
}

}  // namespace

std::optional<AppInfoConfig> AppInfoConfig::read(const nlohmann::json& answer, std::vector<std::string>& problems) {
    if (!answer.is_object()) {
        problems.push_back("the answer is not a JSON object");
        return std::nullopt;
    }
    AppInfoConfig config;
    config.movies = kept(answer, "movies");
    config.movieSetting = kept(answer, "movieSetting");
    config.covers = kept(answer, "covers");
    config.apps = kept(answer, "apps");
    config.parentMessage = kept(answer, "parentMessage");
    config.rate = kept(answer, "rate");

    std::string why;
    if (auto url = text(answer, "resURL", MAX_URL, why))
        config.resURL = *url;
    else
        problems.push_back(why);

    const auto* thumbs = member(answer, "thumbs");
    const auto* info = member(answer, "info");
    if (!thumbs || !thumbs->is_array()) {
        problems.push_back(thumbs ? "thumbs is not an array" : "no thumbs");
        // The sections and resURL read so far are still returned, with an empty tile list.
        return config;
    }
    if (!info || !info->is_object()) {
        problems.push_back(info ? "info is not an object" : "no info");
        return config;
    }
    for (size_t i = 0; i < thumbs->size(); ++i) {
        const auto& entry = (*thumbs)[i];
        std::string where = "thumb " + std::to_string(i) + ": ";
        // The cap counts accepted tiles, not entries: with 10 bad entries among the first 74,
        // reading stops at index 74.
        if (config.thumbs.size() == MAX_THUMBS) {
            problems.push_back("more than " + std::to_string(MAX_THUMBS) + " thumbs; the rest are left out");
            break;
        }
        if (!entry.is_object()) {
            problems.push_back(where + "not an object");
            continue;
        }
        auto id = text(entry, "id", MAX_NAME, why);
        if (!id) {
            problems.push_back(where + why);
            continue;
        }
        auto view = text(entry, "view", MAX_NAME, why);
        if (!view) {
            problems.push_back(where + why);
            continue;
        }
        // Repeated ids are not filtered out; two entries with one id both become tiles and share
        // its link.
        const auto* linkInfo = member(*info, id->c_str());
        if (!linkInfo || !linkInfo->is_object()) {
            problems.push_back(where + "info has no object for \"" + *id + "\"");
            continue;
        }
        auto link = text(*linkInfo, "link", MAX_URL, why);
        if (!link) {
            problems.push_back(where + why);
            continue;
        }
        std::string refused;
        std::string scheme = rt::UrlOpener::allowedScheme(*link, &refused);
        // With an empty scheme the message carries the text from refused; otherwise it names the
        // scheme, as in "thumb 0: link refused: scheme http".
        if (scheme != "https" && scheme != "market" && scheme != "itms-apps") {
            problems.push_back(where + "link refused: " + (scheme.empty() ? refused : "scheme " + scheme));
            continue;
        }
        config.thumbs.push_back({*id, *view, *link, nullptr});
    }
    return config;
}

}  // namespace vo
