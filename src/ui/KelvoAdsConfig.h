#pragma once
#include <map>
#include <string>
#include <vector>

namespace ui {

// The in-house ad's table: the advertised sibling apps, in rotation order,
// and their iOS store pages by bundle identifier.
struct KelvoAdsConfig {
    struct Row {
        std::string id;   // bundle identifier, the key into IDS
        std::string def;  // the picture's symbol; "#LANG#" stands for EN or ZH
    };
    static const std::map<std::string, std::string>& IDS();
    static const std::vector<Row>& config();
};

}  // namespace ui
