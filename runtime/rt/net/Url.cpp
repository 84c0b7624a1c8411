/*
 * Takes an http or https address apart and decides whether a redirect may be followed. The
 * redirect check puts both addresses through the same parser, so it compares them in one
 * lower-case form, and refuses when either fails to parse.
 */
#include "rt/net/Url.h"

#include <algorithm>
#include <cctype>

namespace rt {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

}  // namespace

bool parseHttpUrl(std::string_view url, UrlOrigin& out) {
    out = {};
    auto colon = url.find("://");
    if (colon == std::string_view::npos) return false;
    out.scheme = lower(url.substr(0, colon));
    if (out.scheme != "http" && out.scheme != "https") return false;
    std::string_view rest = url.substr(colon + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // The last '@' ends the credentials, so "a@b@host" names "host".
    if (auto at = authority.rfind('@'); at != std::string_view::npos) {
        out.credentials = true;
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    // A bracketed IPv6 host has colons of its own, so its port is looked for after the ']':
    // "[::1]:8080" gives "[::1]" and "8080".
    if (!host.empty() && host.front() == '[') {
        auto close = host.find(']');
        if (close == std::string_view::npos) return false;
        out.port = std::string(host.substr(close + 1));
        host = host.substr(0, close + 1);
        if (!out.port.empty() && out.port.front() != ':') return false;
    } else if (auto c = host.find(':'); c != std::string_view::npos) {
        out.port = std::string(host.substr(c));
        host = host.substr(0, c);
    }
    // The port still carries its colon here, which tells "host:" (refused) from "host" (no port).
    if (!out.port.empty()) {
        out.port.erase(0, 1);
        if (out.port.empty() || !std::all_of(out.port.begin(), out.port.end(),
                                             [](unsigned char c) { return std::isdigit(c); }))
            return false;
    }
    out.host = lower(host);
    return !out.host.empty();
}

std::string lowerScheme(std::string_view url) {
    auto colon = url.find("://");
    if (colon == std::string_view::npos) return std::string(url);
    return lower(url.substr(0, colon)) + std::string(url.substr(colon));
}

bool redirectAllowed(std::string_view from, std::string_view to) {
    UrlOrigin a, b;
    if (!parseHttpUrl(from, a) || !parseHttpUrl(to, b)) return false;
    if (b.credentials || !a.sameHost(b)) return false;
    return !(a.scheme == "https" && b.scheme != "https");
}

}  // namespace rt
