// The art document loader: any bytes as one document file, then what one
// instance of each symbol it registered would build.
#include <cstddef>
#include <cstdint>
#include <string>

#include "rt/assets/InstanceCost.h"
#include "rt/assets/Library.h"
#include "rt/core/Trace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::Library library;
    auto result = library.loadJson(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (result) {
        // A loaded document keeps within the limits by construction.
        rt::InstanceCounter count([&](const std::string& name) { return library.symbol(name); });
        for (auto& name : library.names()) {
            auto cost = count.of(name);
            if (cost.objects > rt::kMaxInstanceObjects || cost.depth > rt::kMaxInstanceDepth) __builtin_trap();
        }
    }
    rt::Trace::clear();
    return 0;
}
