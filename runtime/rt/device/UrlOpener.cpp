/*
 * Checks a URL against a short list of schemes and passes it to a replaceable platform opener.
 * Callers go through open(), which stops with a trace when allowedScheme() returns an empty
 * string, and otherwise gives launch() the URL unchanged together with its lower-case scheme.
 * launch() is protected, so the check comes before it for outside callers.
 */
#include "rt/device/UrlOpener.h"

#include <SDL.h>

#include <cctype>

#include "rt/core/Trace.h"

namespace rt {
namespace {
constexpr size_t kMaxUrlLength = 4096;

std::shared_ptr<UrlOpener>& current() {
    static std::shared_ptr<UrlOpener> o = std::make_shared<DesktopUrlOpener>();
    return o;
}
}  // namespace

std::string UrlOpener::allowedScheme(const std::string& url, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return std::string();
    };
    if (url.empty() || url.size() > kMaxUrlLength) return fail("empty or too long");
    // Bytes from 0x80 up pass, so raw UTF-8 is accepted. The loop variable is unsigned because
    // negative chars would otherwise count as control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return fail("contains spaces or control characters");
    size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return fail("has no scheme");
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        unsigned char c = url[i];
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return fail("has no scheme");
        scheme += char(std::tolower(c));
    }
    if (!std::isalpha((unsigned char)scheme[0])) return fail("has no scheme");
    if (scheme == "http" || scheme == "https") {
        if (url.compare(colon, 3, "://") != 0 || url.size() == colon + 3 || url[colon + 3] == '/')
            return fail("has no host");
        return scheme;
    }
    if (scheme == "market" || scheme == "itms-apps") {
        if (url.size() == colon + 1) return fail("is empty after the scheme");
        return scheme;
    }
    return fail("scheme not allowed");
}

bool UrlOpener::open(const std::string& url) {
    std::string why;
    std::string scheme = allowedScheme(url, &why);
    if (scheme.empty()) {
        trace("url refused (" + why + "): " + url.substr(0, 200));
        return false;
    }
    return launch(url, scheme);
}

UrlOpener& UrlOpener::instance() {
    return *current();
}
void UrlOpener::install(std::shared_ptr<UrlOpener> opener) {
    current() = opener ? std::move(opener) : std::make_shared<DesktopUrlOpener>();
}

bool DesktopUrlOpener::launch(const std::string& url, const std::string& scheme) {
    if (scheme != "http" && scheme != "https") {
        trace("url dropped, no handler for " + scheme + ": on this platform: " + url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        trace("url not opened: " + url + ": " + SDL_GetError());
        return false;
    }
    trace("url opened: " + url);
    return true;
}

}  // namespace rt
