#pragma once
// libcurl settings shared by the HTTP backend and the reachability probe.
#include <curl/curl.h>

#include <cstdint>

namespace rt::curl {

void globalInit();
// http and https only (also on redirects), peer and host always verified,
// bounded redirects and time, no signals (we run on worker threads).
void secure(CURL* handle, long maxRedirects, uint32_t connectTimeoutMs, uint32_t totalTimeoutMs);
bool isSecurityError(CURLcode code);

}  // namespace rt::curl
