#include "controller/RateController.h"

#include <algorithm>
#include <cctype>

#include "log.h"
#include "rt/device/Device.h"

namespace controller {
namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

}  // namespace

RateController& RateController::getInstance() {
    static RateController* instance = new RateController();  // lives for the run
    return *instance;
}

RateController::RateController() {
    setClassName("controller.RateController");
}

void RateController::init(int64_t storeId, const std::string& bundleId) {
    std::string language = lower(rt::Device::instance().language());
    lang_ = language.find("zh-cn") != std::string::npos ? 2 : language.find("zh-tw") != std::string::npos ? 3 : 1;
    if (lower(rt::Device::instance().os()).find("iphone") != std::string::npos)
        link_ = "itms-apps://itunes.apple.com/us/app/id" + std::to_string(storeId) + "?mt=8&action=write-review";
    else
        link_ = "market://details?id=" + bundleId + "&showAllReviews=true";
}

void RateController::show() {
    ++showCount_;
    // No alert on this platform: nothing opens.
    log(this, "show");
}

}  // namespace controller
