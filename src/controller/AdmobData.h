#pragma once
#include <map>
#include <string>

namespace controller {

// The mobile-ads network's identifiers, one row per system ("ios",
// "android"). They ship empty: no mobile-ads network is bound.
struct AdmobIds {
    std::string appId, banner, inter, video, native;
};

class AdmobData {
public:
    static const std::map<std::string, AdmobIds>& IDS();
};

}  // namespace controller
