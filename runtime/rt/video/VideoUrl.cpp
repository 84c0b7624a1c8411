/*
 * Decides whether a video address may be played and, if not, gives the reason as text. The checks
 * run from cheap to detailed: length and characters first, then the parsed origin, then the
 * extension. The loopback switch is one atomic flag for the whole process, off until it is set.
 */
#include "rt/video/VideoUrl.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>

#include "rt/net/Url.h"

namespace rt {
namespace {

std::atomic<bool> loopbackHttp{false};

bool loopbackHost(const std::string& host) {
    return host == "localhost" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

// The last path segment's extension, in lower case, without query or fragment.
std::string extension(std::string_view url) {
    auto scheme = url.find("://");
    std::string_view rest = url.substr(scheme + 3);
    // The query goes first, or a slash or dot inside it would be taken for part of the path.
    rest = rest.substr(0, rest.find_first_of("?#"));
    auto slash = rest.find('/');
    // Without a path there is no extension; otherwise the end of a host name would be read as one.
    if (slash == std::string_view::npos) return {};
    std::string_view path = rest.substr(slash);
    std::string_view last = path.substr(path.rfind('/') + 1);
    auto dot = last.rfind('.');
    if (dot == std::string_view::npos) return {};
    std::string ext(last.substr(dot + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

constexpr std::array<const char*, 11> kPlaylistExtensions = {"m3u", "m3u8", "pls", "xspf", "asx", "wpl",
                                                             "cue", "edl", "ram", "smil", "mpd"};

}  // namespace

std::string videoUrlProblem(std::string_view url) {
    if (url.empty()) return "empty address";
    if (url.size() > kMaxVideoUrlLength)
        return "address longer than " + std::to_string(kMaxVideoUrlLength) + " bytes";
    // Read as unsigned, bytes from 0x80 up stay above 0x20 and pass this test; as signed values
    // they would be negative and refused.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return "control character or space in the address";
    UrlOrigin origin;
    if (!parseHttpUrl(url, origin)) return "not an https address";
    if (origin.credentials) return "credentials in the address";
    if (origin.scheme == "http" && !(videoLoopbackHttpAllowed() && loopbackHost(origin.host)))
        return "plain http is not allowed";
    std::string ext = extension(url);
    for (const char* p : kPlaylistExtensions)
        if (ext == p) return "playlists are not played";
    return {};
}

void setVideoLoopbackHttpAllowed(bool allowed) {
    loopbackHttp = allowed;
}

bool videoLoopbackHttpAllowed() {
    return loopbackHttp;
}

}  // namespace rt
