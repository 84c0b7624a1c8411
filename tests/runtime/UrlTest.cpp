// Where an address may lead: the server setting, package addresses and
// redirects share one reading of scheme and host.
#include <gtest/gtest.h>

#include "rt/net/Http.h"
#include "rt/net/Url.h"

using namespace rt;

TEST(Url, ServerAddressesTakeAnySchemeCaseAndNoCredentials) {
    struct Case {
        const char* address;
        bool taken;
        const char* stored;  // server() afterwards when taken
    } cases[] = {
        {"https://maker.example/api", true, "https://maker.example/api"},
        {"HTTPS://maker.example/api/", true, "https://maker.example/api"},
        {"Http://127.0.0.1:8080", true, "http://127.0.0.1:8080"},
        {"http://127.1.2.3", true, "http://127.1.2.3"},
        {"http://localhost:9/x", true, "http://localhost:9/x"},
        {"http://[::1]:8080", true, "http://[::1]:8080"},
        // Plain http only where nobody else can read or rewrite the answers.
        {"http://maker.example/api", false, ""},
        {"http://128.0.0.1", false, ""},
        {"http://127.0.0.256", false, ""},
        {"http://127.0.0.1.example", false, ""},
        {"http://10.0.0.1", false, ""},
        {"https://maker example/api", false, ""},
        {"https://user:pass@maker.example", false, ""},
        {"https://user@maker.example/api", false, ""},
        {"ftp://maker.example", false, ""},
        {"https://", false, ""},
        {"https://:8080/", false, ""},
        {"maker.example", false, ""},
        {"https://maker.example/a?b=1", false, ""},
    };
    for (auto& c : cases) {
        Http::setServer("");
        EXPECT_EQ(Http::serverProblem(c.address).empty(), c.taken) << c.address;
        EXPECT_EQ(Http::setServer(c.address), c.taken) << c.address;
        EXPECT_EQ(Http::server(), c.stored) << c.address;
    }
    Http::setServer("");
}

TEST(Url, RedirectsStayOnTheirHostAndNeverLeaveHttps) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    } cases[] = {
        {"https://maker.example/a", "https://maker.example/b", true},
        {"https://maker.example/a", "HTTPS://Maker.Example:443/b", true},
        {"http://maker.example/a", "https://maker.example/a", true},
        {"http://maker.example/a", "http://maker.example/b", true},
        {"https://maker.example/a", "http://maker.example/a", false},
        {"https://maker.example/a", "https://elsewhere.example/a", false},
        {"https://maker.example/a", "https://maker.example.elsewhere.example/a", false},
        {"https://maker.example/a", "https://x@maker.example/a", false},
        {"https://maker.example/a", "https://maker.example@elsewhere.example/a", false},
        {"https://maker.example/a", "file:///etc/passwd", false},
        {"https://maker.example/a", "", false},
    };
    for (auto& c : cases) EXPECT_EQ(redirectAllowed(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}
