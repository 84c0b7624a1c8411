/*
 * Builds the identifier table once, on first use, and shares it read-only.
 */
#include "controller/AdmobData.h"

namespace controller {

const std::map<std::string, AdmobIds>& AdmobData::IDS() {
    static const std::map<std::string, AdmobIds> ids = {{"ios", {}}, {"android", {}}};
    return ids;
}

}  // namespace controller
