// The checked JSON reader that every answer from the network goes through:
// what it accepts encodes again, and reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rt/core/Trace.h"
#include "rt/net/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    rt::Json::Parsed parsed = rt::Json::parse(text);
    if (parsed.ok()) {
        std::string again;
        if (!rt::Json::encode(parsed.value, again)) __builtin_trap();
        rt::Json::Parsed back = rt::Json::parse(again);
        if (!back.ok() || back.value != parsed.value) __builtin_trap();
    } else if (!parsed.value.is_null() || parsed.error.empty()) {
        __builtin_trap();
    }
    rt::Trace::clear();
    return 0;
}
