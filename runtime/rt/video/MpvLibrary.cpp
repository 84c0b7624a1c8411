#include "rt/video/MpvLibrary.h"

#include <dlfcn.h>

#include <string>

#include "rt/core/Trace.h"

namespace rt {
namespace {

// The shared library of the client API's major version the program was
// built against (libmpv.so.2 for API 2.x).
std::string libraryName() {
    return "libmpv.so." + std::to_string(MPV_CLIENT_API_VERSION >> 16);
}

const MpvLibrary* load() {
    const std::string name = libraryName();
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        trace("[MpvLibrary] cannot load " + name + ": " + (why ? why : "unknown error") + "; video is off");
        return nullptr;
    }
    static MpvLibrary lib;
    bool ok = true;
#define RT_MPV_LOOKUP(fn)                                                    \
    lib.fn = reinterpret_cast<decltype(lib.fn)>(dlsym(handle, "mpv_" #fn)); \
    if (!lib.fn) {                                                           \
        trace("[MpvLibrary] " + name + " has no mpv_" #fn "; video is off"); \
        ok = false;                                                          \
    }
    RT_MPV_FUNCTIONS(RT_MPV_LOOKUP)
#undef RT_MPV_LOOKUP
    if (ok && (lib.client_api_version() >> 16) != (MPV_CLIENT_API_VERSION >> 16)) {
        trace("[MpvLibrary] " + name + " has client API " + std::to_string(lib.client_api_version() >> 16) +
              ", not " + std::to_string(MPV_CLIENT_API_VERSION >> 16) + "; video is off");
        ok = false;
    }
    // The library stays loaded either way: its threads may outlive any stream.
    return ok ? &lib : nullptr;
}

}  // namespace

const MpvLibrary* MpvLibrary::get() {
    static const MpvLibrary* lib = load();
    return lib;
}

}  // namespace rt
