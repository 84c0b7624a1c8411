/*
 * Reads the cartoon settings from JSON, where a bad limit rejects the whole object while a bad
 * status or newVideo just leaves that field at its default.
 */
#include "vo/MovieSetting.h"

#include "log.h"

namespace vo {

std::optional<MovieSetting> MovieSetting::fromJson(const nlohmann::json& j, std::string& problem) {
    if (!j.is_object()) return problem = "settings are not an object", std::nullopt;
    MovieSetting s;
    auto limit = j.find("limit");
    // The order matters: the type is tested before the value is read, and the range 1 to 1000
    // makes the later cast to int lossless. A fractional type such as 3.0 is refused.
    if (limit == j.end() || !limit->is_number_integer() || limit->get<int64_t>() < 1 || limit->get<int64_t>() > 1000)
        return problem = "limit is not a whole number from 1", std::nullopt;
    s.limit = static_cast<int>(limit->get<int64_t>());
    if (auto status = j.find("status"); status != j.end() && status->is_string()) s.status = status->get<std::string>();
    auto id = j.find("newVideo");
    if (id != j.end() && id->is_string() && !id->get<std::string>().empty() &&
        id->get<std::string>().size() <= MAX_ID_BYTES) {
        s.hasNewVideo = true;
        s.newVideo = id->get<std::string>();
    } else {
        log("vo.MovieSetting", "no usable newVideo; nothing new");
    }
    return s;
}

}  // namespace vo
