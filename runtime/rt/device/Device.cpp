/*
 * Supplies facts about the machine and the app through one replaceable Device, a desktop one by
 * default. The desktop device settles its language once, in its constructor: a valid option wins,
 * then SDL's preferred locale, then the environment, then "en". The system strings come from the
 * chosen preset if there is one, otherwise from uname with SDL's platform name as the fallback.
 */
#include "rt/device/Device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>

#include "rt/core/Trace.h"

namespace rt {
namespace {
std::shared_ptr<Device>& current() {
    static std::shared_ptr<Device> d = std::make_shared<DesktopDevice>();
    return d;
}

std::string lower(std::string s) {
    for (auto& c : s) c = char(std::tolower((unsigned char)c));
    return s;
}

bool allAlpha(const std::string& s) {
    // The unsigned type matters: isalpha is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (unsigned char c : s)
        if (!std::isalpha(c)) return false;
    return !s.empty();
}

std::string systemLanguage() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string out;
        if (locales[0].language) {
            out = locales[0].language;
            if (locales[0].country) out += std::string("_") + locales[0].country;
        }
        // The list is released only after the strings have been copied into out.
        SDL_free(locales);
        if (!out.empty()) return Device::languageFromLocale(out);
    }
    // In POSIX order of precedence; a variable set to the empty string counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) return Device::languageFromLocale(v);
    }
    return "en";
}
}  // namespace

std::string Device::languageFromLocale(const std::string& posixLocale) {
    // language[_territory][.codeset][@modifier]
    std::string base = posixLocale.substr(0, posixLocale.find_first_of(".@"));
    // Without a separator sep is npos, so the substr below takes the whole base as the language.
    size_t sep = base.find_first_of("_-");
    std::string lang = lower(base.substr(0, sep));
    std::string region = sep == std::string::npos ? "" : base.substr(sep + 1);
    // "C.UTF-8" has been cut to "c" by now and gives "en".
    if (!allAlpha(lang) || lang.size() > 3 || lang == "c" || lang == "posix") return "en";
    for (auto& c : region) c = char(std::toupper((unsigned char)c));
    // An unusable region is dropped and the language kept: "es_419" gives "es", and "zh_Hans_CN"
    // gives "zh" because its region part still holds an underscore.
    return allAlpha(region) && region.size() <= 3 ? lang + "-" + region : lang;
}

std::string Device::languageFromFlag(const std::string& flag) {
    std::string f = lower(flag);
    if (f == "en") return "en";
    if (f == "zh-cn") return "zh-CN";
    if (f == "zh-tw") return "zh-TW";
    return "";
}

std::string Device::descriptor() const {
    return "<application><id>" + appId() + "</id><versionNumber>" + version() +
           "</versionNumber><initialWindow><aspectRatio>" + aspectRatio() + "</aspectRatio></initialWindow></application>";
}

// On false, out keeps its earlier value.
bool Device::systemFor(const std::string& device, std::optional<SystemStrings>& out) {
    std::string d = lower(device);
    if (d.empty() || d == "desktop") {
        out.reset();
    } else if (d == "android") {
        out = SystemStrings{"Android Linux", "Linux 4.9.0 aarch64"};
    } else if (d == "iphone") {
        out = SystemStrings{"Apple iOS", "iPhone OS 12.1 iPhone10,3"};
    } else {
        return false;
    }
    return true;
}

Device& Device::instance() {
    return *current();
}
void Device::install(std::shared_ptr<Device> device) {
    // Even when this is the first use, current() builds the default desktop device, which looks up
    // the system language, before it is replaced.
    current() = device ? std::move(device) : std::make_shared<DesktopDevice>();
}

DesktopDevice::DesktopDevice() : DesktopDevice(Options{}) {}

DesktopDevice::DesktopDevice(Options options) : options_(std::move(options)) {
    if (!options_.language.empty()) {
        language_ = languageFromFlag(options_.language);
        // An unknown value is not fatal: language_ stays empty and the system's language is used
        // below.
        if (language_.empty()) trace("device: unknown language \"" + options_.language + "\" (en, zh-cn, zh-tw)");
    }
    if (language_.empty()) language_ = systemLanguage();
}

std::string DesktopDevice::os() const {
    if (options_.system) return options_.system->os;
    struct utsname u;
    if (uname(&u) != 0) return SDL_GetPlatform();
    return std::string(u.sysname) + " " + u.machine;
}

std::string DesktopDevice::manufacturer() const {
    if (options_.system) return options_.system->manufacturer;
    struct utsname u;
    return std::string(uname(&u) == 0 ? u.sysname : SDL_GetPlatform()) + " desktop";
}

bool DesktopDevice::touchSupported() const {
    if (options_.forceTouch) return true;
    // Touch devices are counted only once SDL's video part is running, so an earlier call answers
    // false.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetNumTouchDevices() > 0;
}

double DesktopDevice::dpi() const {
    float d = 0;
    // Reads the first display. A reading outside 1 to 2000 is treated as unknown, like a failed
    // call, and gives 72.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &d, nullptr, nullptr) == 0 && d > 1 && d < 2000) return d;
    return 72;
}

}  // namespace rt
