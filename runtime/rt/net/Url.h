#pragma once
#include <string>
#include <string_view>

namespace rt {

// The parts of an http(s) address that decide where a request may go. The
// scheme and host come back in lower case, so every comparison of them is
// case-insensitive.
struct UrlOrigin {
    std::string scheme;  // "http" or "https"
    std::string host;    // without the port
    std::string port;    // empty when none is written
    bool credentials = false;  // "user:pass@" before the host

    bool sameHost(const UrlOrigin& other) const { return host == other.host; }
};

// False for anything that is not http:// or https:// followed by a host.
bool parseHttpUrl(std::string_view url, UrlOrigin& out);

// The address with its scheme in lower case; unchanged when it has none.
std::string lowerScheme(std::string_view url);

// A redirect may stay on the host it started from and never leave https.
bool redirectAllowed(std::string_view from, std::string_view to);

}  // namespace rt
