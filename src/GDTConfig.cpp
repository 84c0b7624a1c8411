#include "GDTConfig.h"

#include "core/Ticker.h"
#include "log.h"

GDTConfig& GDTConfig::getInstance() {
    static GDTConfig* instance = new GDTConfig();  // lives for the run
    return *instance;
}

GDTConfig::GDTConfig() {
    setClassName("GDTConfig");
}

void GDTConfig::init(Callback callback, rt::Object* thisObj) {
    callback_ = std::move(callback);
    thisObj_ = thisObj;
    hasThisObj_ = thisObj != nullptr;
    waiting_ = true;
    core::Ticker::getInstance().addListener(&GDTConfig::onTick, this);
}

void GDTConfig::onTick(core::TickInfo&) {
    if (waiting_) answer(std::nullopt);
}

void GDTConfig::answer(const std::optional<nlohmann::json>& config) {
    waiting_ = false;
    core::Ticker::getInstance().removeListener(&GDTConfig::onTick, this);
    auto callback = std::move(callback_);
    callback_ = nullptr;
    log(this, config ? "configuration" : "no configuration");
    // Never call back into an object that is gone.
    if (callback && (!hasThisObj_ || thisObj_.get())) callback(config);
}
