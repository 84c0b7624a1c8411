#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// The addresses a video stream may open: https only (http to a loopback host
// when tests allow it), at most kMaxVideoUrlLength bytes, no credentials, no
// control characters, nothing named as a playlist. Checked before any player
// sees the address.
constexpr size_t kMaxVideoUrlLength = 2048;

// Empty when the address may be played; otherwise why not.
std::string videoUrlProblem(std::string_view url);

// Tests serve clips from a loopback server over plain http.
void setVideoLoopbackHttpAllowed(bool allowed);
bool videoLoopbackHttpAllowed();

}  // namespace rt
