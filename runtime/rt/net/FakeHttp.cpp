/*
 * Answers requests from a table of canned replies, with no network or threads. get() records the
 * call, picks a reply and gives it to schedule(), which queues a check that re-queues itself until
 * the clock reaches the due time. deliver() then raises the same kinds of events as the real
 * backend, through the request's own delivery methods.
 */
#include "rt/net/FakeHttp.h"

#include "rt/core/MainQueue.h"
#include "rt/time/Clock.h"

namespace rt {
namespace {
void deliver(HttpRequest& request, const FakeReply& reply) {
    using Kind = FakeReply::Kind;
    // As the real backend does, a body beyond the request's limit ends it.
    bool tooLarge = reply.kind == Kind::Answer && request.maxBytes() != 0 && reply.body.size() > request.maxBytes();
    bool ok = reply.kind == Kind::Answer && reply.status >= 200 && reply.status < 300 && !tooLarge;
    if (reply.kind == Kind::Answer && !tooLarge) {
        request.deliverProgress(reply.body.size(), reply.body.size());
        // A progress handler may have cancelled the request.
        if (request.finished()) return;
    }
    HttpEvent end(ok                                  ? Event::COMPLETE
                  : reply.kind == Kind::SecurityError ? HttpEvent::SECURITY_ERROR
                                                      : HttpEvent::IO_ERROR);
    if (tooLarge) {
        end.status = reply.status;
        end.message = "body larger than " + std::to_string(request.maxBytes()) + " bytes";
    } else if (reply.kind == Kind::Answer) {
        end.status = reply.status;
        end.body = reply.body;
        if (!ok) end.message = "HTTP status " + std::to_string(reply.status);
    } else if (std::string why = Http::noNetwork(request.url()); !why.empty()) {
        end.message = why;
    } else {
        end.message = reply.kind == Kind::SecurityError ? "canned security error" : "canned I/O error";
    }
    request.deliverEnd(end);
}

void schedule(std::weak_ptr<HttpRequest> weak, FakeReply reply, uint32_t due) {
    MainQueue::post([weak, reply = std::move(reply), due]() mutable {
        auto request = weak.lock();
        if (!request || request->finished()) return;
        // The signed difference keeps the order right when the 32-bit clock wraps. At 4294967290
        // with a delay of 15, due is 9 and the difference is -15, so it waits; at 9 it is 0 and
        // the reply goes out. Delays must stay below 2^31 ms.
        if (int32_t(nowMs() - due) < 0) return schedule(weak, std::move(reply), due);
        deliver(*request, reply);
    });
}
}  // namespace

HttpRequestPtr FakeHttp::get(const std::string& url, HttpFormat format, size_t maxBytes) {
    requests_.push_back(url);
    limits_.push_back(maxBytes);
    auto request = std::make_shared<HttpRequest>(url, format, maxBytes);
    const FakeReply* reply = &default_;
    // Searched backwards so that the newest rule wins. An empty prefix matches every URL.
    for (auto it = rules_.rbegin(); it != rules_.rend(); ++it) {
        if (url.compare(0, it->prefix.size(), it->prefix) == 0) {
            reply = &it->reply;
            break;
        }
    }
    // A Never reply queues nothing, so the request stays unfinished until it is cancelled or
    // dropped. The others are copied, so later rule changes do not touch a pending reply.
    if (reply->kind != FakeReply::Kind::Never) schedule(request, *reply, nowMs() + reply->delayMs);
    return request;
}

}  // namespace rt
