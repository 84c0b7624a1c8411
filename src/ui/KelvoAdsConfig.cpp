/*
 * Builds two constant tables on first use and hands out references to them: store page addresses
 * by bundle identifier, and the ad rotation rows. A row's id is looked up in the first table,
 * which may hold apps the rotation leaves out.
 */
#include "ui/KelvoAdsConfig.h"

namespace ui {

namespace {
std::string page(const char* slug, const char* id) {
    return std::string("https://apps.apple.com/us/app/") + slug + "/id" + id + "?l=zh&ls=1&mt=8";
}
}  // namespace

const std::map<std::string, std::string>& KelvoAdsConfig::IDS() {
    static const std::map<std::string, std::string> ids = {
        {"com.vornaska.apps.plosk", page("plosk-playtown", "1456200201")},
        {"com.vornaska.apps.hollim", page("hollim-kitchen", "1456200202")},
        {"com.vornaska.apps.lumbrelpindra", page("lumbrel-pindra", "1456200103")},
        {"com.vornaska.apps.fibbet", page("fibbet-farm", "1456200204")},
        {"com.vornaska.apps.lumbrelmarvu", page("lumbrel-marvu", "1456200102")},
        {"com.vornaska.apps.dracken", page("dracken-castle", "1456200206")},
    };
    return ids;
}

const std::vector<KelvoAdsConfig::Row>& KelvoAdsConfig::config() {
    // Both ids here are also keys of IDS. Keep that so for a new row, or its iOS page cannot be
    // found.
    static const std::vector<Row> rows = {
        {"com.vornaska.apps.lumbrelpindra", "ADS_PINDRA_#LANG#"},
        {"com.vornaska.apps.lumbrelmarvu", "ADS_MARVU_#LANG#"},
    };
    return rows;
}

}  // namespace ui
