/*
 * Wraps the JSON library so that bad input comes back as an error text and not as an exception.
 * Parsing checks size and nesting on the raw text before the library sees it; encoding walks the
 * value first, since the library would write some values in altered form. Both directions share
 * the same depth limit.
 */
#include "rt/net/Json.h"

#include <cmath>

#include "rt/core/Trace.h"

namespace rt {
namespace {
// Deepest bracket nesting outside strings; the parser and the encoder
// recurse, so depth is checked before either runs.
int nesting(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Brackets inside strings do not count, and an escaped quote does not end a string.
        // "[[1],{}]" gives 2. Unbalanced text only yields a number here; the parser rejects it.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

bool check(const nlohmann::json& v, int depth, std::string& error) {
    // The library would write NaN or infinity as null, silently changing the type.
    if (v.is_number_float() && !std::isfinite(v.get<double>())) {
        error = "number is not finite";
        return false;
    }
    if (!v.is_structured()) return true;
    // depth counts the containers around v, so the 64th level, at depth 63, passes and an array or
    // object at depth 64 fails, even an empty one. This also bounds the recursion.
    if (depth >= Json::kMaxDepth) {
        error = "nested deeper than " + std::to_string(Json::kMaxDepth);
        return false;
    }
    for (auto& child : v)
        if (!check(child, depth + 1, error)) return false;
    return true;
}
}  // namespace

Json::Parsed Json::parse(std::string_view text, size_t maxBytes) {
    Parsed out;
    if (text.size() > maxBytes) {
        out.error = "JSON text of " + std::to_string(text.size()) + " bytes exceeds " + std::to_string(maxBytes);
        return out;
    }
    if (nesting(text) > kMaxDepth) {
        out.error = "JSON nested deeper than " + std::to_string(kMaxDepth);
        return out;
    }
    try {
        out.value = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        out.value = nullptr;
        out.error = e.what();
    }
    return out;
}

bool Json::encode(const nlohmann::json& value, std::string& out, std::string* error) {
    std::string why;
    if (check(value, 0, why)) {
        try {
            // Throws on strings that are not UTF-8, before the assignment, so out keeps its old
            // content on failure.
            out = value.dump();
            return true;
        } catch (const nlohmann::json::exception& e) {
            why = e.what();
        }
    }
    if (error) *error = why;
    return false;
}

std::string Json::dump(const nlohmann::json& value) {
    std::string out, error;
    if (encode(value, out, &error)) return out;
    trace("JSON encode failed: " + error);
    return "";
}

}  // namespace rt
