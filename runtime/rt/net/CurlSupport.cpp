/*
 * Holds the process-wide curl start-up, the transfer settings common to downloads and probes, and
 * the sorting of curl errors into security failures and the rest. globalInit() has to run before
 * handles are made, which the backends' constructors see to; secure() is then applied to each new
 * handle before its own options.
 */
#include "rt/net/CurlSupport.h"

#include <mutex>

namespace rt::curl {

void globalInit() {
    // Several backends may be constructed in one process; the flag lets just the first call reach
    // curl_global_init().
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void secure(CURL* h, long maxRedirects, uint32_t connectTimeoutMs, uint32_t totalTimeoutMs) {
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // With 0 curl hands a redirect answer back to the caller, as transfer() needs to check each
    // hop itself; probe() passes 5 and lets curl follow.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(connectTimeoutMs));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(totalTimeoutMs));
    curl_easy_setopt(h, CURLOPT_USERAGENT, "playhall");
}

bool isSecurityError(CURLcode code) {
    switch (code) {
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_USE_SSL_FAILED:
            return true;
        default:
            return false;
    }
}

}  // namespace rt::curl
