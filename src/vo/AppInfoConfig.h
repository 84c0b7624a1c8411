#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "vo/CrossPromoThumb.h"

namespace vo {

// The app information from the maker's server: the promotion tiles with their
// links, the address of the package holding their pictures, and the cartoon
// section's lists, which are kept as they came.
struct AppInfoConfig {
    static constexpr size_t MAX_THUMBS = 64;
    static constexpr size_t MAX_NAME = 200;  // ids and view names
    static constexpr size_t MAX_URL = 2048;  // links and the package address

    std::vector<CrossPromoThumb> thumbs;
    std::string resURL;  // empty when the answer had no usable one
    nlohmann::json movies, movieSetting, covers, apps, parentMessage, rate;

    // Reads a parsed answer. None when it is not an object; otherwise every
    // usable tile, in order. Tiles whose id, view or link is missing, of the
    // wrong type, too long, or whose link has a scheme other than https,
    // market or itms-apps are left out; each problem is added to problems.
    static std::optional<AppInfoConfig> read(const nlohmann::json& answer, std::vector<std::string>& problems);
};

}  // namespace vo
