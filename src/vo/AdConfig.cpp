/*
 * Checks that a decoded answer is a JSON object, reads its limit as a finite number and formats a
 * limit as text.
 */
#include "vo/AdConfig.h"

#include <cmath>
#include <cstdlib>

namespace vo {

bool AdConfig::usable(const nlohmann::json& value, std::string* why) {
    if (value.is_object()) return true;
    if (why) *why = std::string("the answer is a JSON ") + value.type_name() + ", not an object";
    return false;
}

double AdConfig::limits(const nlohmann::json& config, std::string* why) {
    auto it = config.is_object() ? config.find("limits") : config.end();
    if (!config.is_object() || it == config.end() || it->is_null()) return 0;
    double n = NAN;
    if (it->is_number()) {
        n = it->get<double>();
    } else if (it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        char* end = nullptr;
        // The character filter keeps out words, hex and exponents that strtod would accept. Text
        // such as "1.2.3" passes it but leaves characters unread, so it is refused below.
        if (!text.empty() && text.size() < 32 && text.find_first_not_of("0123456789.+-") == std::string::npos)
            n = std::strtod(text.c_str(), &end);
        if (!end || *end != '\0') n = NAN;
    }
    if (!std::isfinite(n)) {
        if (why) *why = "limits is not a number: " + it->dump().substr(0, 80);
        return 0;
    }
    return n;
}

std::string AdConfig::limitsText(double limits) {
    nlohmann::json n = limits;
    // A whole number is turned into an integer first, since a double of 3 would print as "3.0";
    // the bound keeps the cast in range.
    if (std::floor(limits) == limits && std::fabs(limits) < 1e15) n = static_cast<long long>(limits);
    return n.dump();
}

}  // namespace vo
