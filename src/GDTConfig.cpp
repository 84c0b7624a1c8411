/*
 * Asks the server for a JSON configuration and hands the result, or nothing, to one callback. init
 * starts the request and a clock listener; the request's end (onEnd) and the time limit (onTick)
 * then compete, and both finish through answer. The waiting_ flag decides between them: answer
 * clears it, so whichever comes second returns at once.
 */
#include "GDTConfig.h"

#include "controller/AppDescriptor.h"
#include "core/Ticker.h"
#include "log.h"
#include "rt/net/Json.h"
#include "rt/time/Random.h"
#include "vo/AdConfig.h"

namespace {
// The trace keeps this much of an answer.
constexpr size_t kTracedBytes = 512;
}  // namespace

GDTConfig& GDTConfig::getInstance() {
    static GDTConfig* instance = new GDTConfig();  // lives for the run
    return *instance;
}

GDTConfig::GDTConfig() {
    setClassName("GDTConfig");
}

void GDTConfig::init(Callback callback, rt::Object* thisObj, bool test) {
    // onEnd cannot tell which request an event came from, so the earlier one is cancelled before a
    // new wait begins.
    if (request_) request_->cancel();
    callback_ = std::move(callback);
    thisObj_ = thisObj;
    // Kept apart because the weak pointer reads null both when no owner was given and when the
    // owner has died.
    hasThisObj_ = thisObj != nullptr;
    waiting_ = true;
    // Query values are encoded: the id and version come from the descriptor.
    auto url = rt::Http::endpoint("/getConfig.php")
                   .add("id", controller::AppDescriptor::id())
                   .add("ver", controller::AppDescriptor::versionNumber().value_or(""))
                   .add("_r", std::to_string(rt::random01()));
    if (test) url.add("test", "true");
    address_ = url.str();
    log(this, address_);
    request_ = rt::Http::instance().get(address_, rt::HttpFormat::Text, MAX_BYTES);
    for (auto type : {rt::Event::COMPLETE, rt::HttpEvent::IO_ERROR, rt::HttpEvent::SECURITY_ERROR})
        request_->addEventListener(type, this, &GDTConfig::onEnd);
    times_ = 0;
    core::Ticker::getInstance().addListener(&GDTConfig::onTick, this);
}

void GDTConfig::onTick(core::TickInfo& info) {
    if (!waiting_) return;
    times_ += info.dt;
    // With ticks of 40 ms, the 250th brings times_ to 10000 and ends the wait.
    if (times_ >= TIME_LIMIT_MS) {
        log(this, "no configuration: no answer within " + std::to_string(TIME_LIMIT_MS) + " ms");
        answer(std::nullopt);
    }
}

void GDTConfig::onEnd(rt::Event& event) {
    if (!waiting_) return;
    auto& http = static_cast<rt::HttpEvent&>(event);
    if (event.type() != rt::Event::COMPLETE) {
        log(this, "no configuration: " + (http.message.empty() ? event.type() : http.message));
        answer(std::nullopt);
        return;
    }
    log(this, "result " + http.body.substr(0, kTracedBytes) + (http.body.size() > kTracedBytes ? "..." : ""));
    auto parsed = rt::Json::parse(http.body, MAX_BYTES);
    std::string why;
    if (!parsed.ok()) {
        log(this, "no configuration: the answer is not JSON (" + parsed.error + ")");
        answer(std::nullopt);
    } else if (!vo::AdConfig::usable(parsed.value, &why)) {
        log(this, "no configuration: " + why);
        answer(std::nullopt);
    } else {
        answer(parsed.value);
    }
}

void GDTConfig::answer(const std::optional<nlohmann::json>& config) {
    waiting_ = false;
    core::Ticker::getInstance().removeListener(&GDTConfig::onTick, this);
    // Whatever the request brings later is dropped.
    if (request_) request_->cancel();
    request_.reset();
    // The callback is moved out and the members are cleared before it runs, so it may call init
    // again without its new request being wiped here.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    // Never call back into an object that is gone.
    if (callback && (!hasThisObj_ || thisObj_.get())) callback(config);
}
