#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace vo {

// The remote ad configuration: the decoded JSON object of the server's
// answer. Every key goes to the ad extension as it came; the app itself
// reads only `limits`.
class AdConfig {
public:
    // A configuration is a JSON object; anything else is none (why says so).
    static bool usable(const nlohmann::json& value, std::string* why = nullptr);

    // How many first launches show no ads: a number, or a text holding one
    // ("3"); absent, 0 or anything else gives 0 (why names what was wrong).
    static double limits(const nlohmann::json& config, std::string* why = nullptr);
    // A limit for the trace: "3", "2.5".
    static std::string limitsText(double limits);
};

}  // namespace vo
