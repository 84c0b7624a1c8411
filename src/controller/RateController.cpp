/*
 * Prompts for a rating, records the answer and opens the store page. init has to run first, as it
 * sets the link, language and version; before it, show only counts the call and goRate does
 * nothing. show keeps the open alert in alert_, and the alert's listener passes the choice to
 * answer, which updates the record and, on a yes, calls goRate.
 */
#include "controller/RateController.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "controller/AppDescriptor.h"
#include "log.h"
#include "rt/device/Device.h"
#include "rt/device/UrlOpener.h"
#include "rt/store/Store.h"

namespace controller {
namespace {

std::string lower(std::string s) {
    // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values, which
    // would be undefined behaviour.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

const std::array<RateController::Texts, 4>& RateController::i18n() {
    static const std::array<Texts, 4> texts = {{
        {"", "", "", ""},
        {"Rate this game", "Rate this game please! We appreciate your comments as they means a lot to us!",
         "Rate it Now", "Remind Me Later"},
        {"请给个好评吧", "有了大家的支持我们会更加努力的做出更多的精品游戏，动动小手给个好评吧，谢谢", "给好评",
         "稍后提醒"},
        {"請給個好評吧", "有了大家的支持我們會更加努力的做出更多的精品遊戲，動動小手給個好評吧，謝謝", "給好評",
         "稍後提醒"},
    }};
    return texts;
}

RateController& RateController::getInstance() {
    static RateController* instance = new RateController();  // lives for the run
    return *instance;
}

RateController::RateController() {
    setClassName("controller.RateController");
}

void RateController::init(int64_t storeId, const std::string& bundleId) {
    // Every platform of this runtime opens links (rt::UrlOpener), so the
    // controller is always prepared; the dialog is asked for at show().
    prepared_ = true;
    version_ = AppDescriptor::versionNumber();
    auto& device = rt::Device::instance();
    // Any system whose name lacks "iphone" gets the market link, the desktop included.
    if (contains(lower(device.os()), "iphone"))
        rateURL_ = "itms-apps://itunes.apple.com/us/app/id" + std::to_string(storeId) + "?mt=8&action=write-review";
    else
        rateURL_ = "market://details?id=" + bundleId + "&showAllReviews=true";
    std::string language = lower(device.language());
    // "zh-CN" gives 2 and "zh-TW" gives 3; everything else, a plain "zh" too, falls back to 1.
    lang_ = contains(language, "zh-cn") ? 2 : contains(language, "zh-tw") ? 3 : 1;
}

void RateController::show() {
    ++showCount_;
    if (!prepared_) return;
    auto& dialog = rt::Dialog::instance();
    if (!dialog.available()) {
        log(this, "no alert dialog: no prompt");
        return;
    }
    const Texts& t = i18n()[static_cast<size_t>(lang_)];
    alert_ = dialog.show(t.title, t.message, t.btnYes, t.btnNo);
    if (!alert_) return;
    // Captured as a raw pointer, because a shared one inside the alert's own listener could keep
    // the alert alive.
    rt::Alert* shown = alert_.get();
    alert_->listen(
        rt::AlertEvent::ANSWER,
        [this, shown](rt::Event& e) {
            auto* a = dynamic_cast<rt::AlertEvent*>(&e);
            if (!a) return;
            if (a->button == 0)
                answer(-1, true);
            else
                answer(LATER_SECONDS, false);
            // A newer show may have replaced alert_ by now; that alert must not be dropped by the
            // answer to an older one.
            if (alert_.get() == shown) alert_.reset();
        },
        this);
}

void RateController::answer(int times, bool openStore) {
    auto& store = rt::Store::instance();
    // Only three keys are overwritten below, so others in an existing record survive. A null
    // counts as no record yet and is replaced without a log line.
    nlohmann::json record = store.read(RATE_RECORD);
    if (!record.is_object()) {
        if (!record.is_null()) log(this, "the rate record is not an object, starting anew");
        record = nlohmann::json::object();
    }
    record["stamp"] = static_cast<uint32_t>(std::time(nullptr));
    record["times"] = times;
    record["version"] = version_ ? nlohmann::json(*version_) : nlohmann::json();
    // A failed write is only logged; the store page still opens.
    if (!store.write(RATE_RECORD, record)) log(this, "the rate record could not be written");
    if (openStore) goRate();
}

void RateController::goRate() {
    if (!prepared_ || rateURL_.empty()) return;
    rt::UrlOpener::instance().open(rateURL_);
}

}  // namespace controller
