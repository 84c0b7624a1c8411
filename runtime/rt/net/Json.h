#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace rt {

// Checked JSON for anything that comes from outside: strict parsing (no
// comments, no trailing commas, nothing after the value) with bounded size
// and nesting, and encoding that keeps every type.
class Json {
public:
    static constexpr size_t kDefaultMaxBytes = 4 << 20;
    static constexpr int kMaxDepth = 64;

    struct Parsed {
        nlohmann::json value;  // null when parsing failed
        std::string error;     // empty on success
        bool ok() const { return error.empty(); }
    };
    static Parsed parse(std::string_view text, size_t maxBytes = kDefaultMaxBytes);

    // False with a message for values JSON cannot carry as they are (NaN,
    // infinity, strings that are not UTF-8, nesting beyond kMaxDepth).
    static bool encode(const nlohmann::json& value, std::string& out, std::string* error = nullptr);
    // Encoded text, or "" when encode() fails (traced).
    static std::string dump(const nlohmann::json& value);
};

}  // namespace rt
