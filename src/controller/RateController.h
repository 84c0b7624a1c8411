#pragma once
#include <cstdint>
#include <string>

#include "rt/core/Object.h"

namespace controller {

// The rate prompt. The desktop has no alert (rt::Dialog), so show() only
// records the request in the trace.
class RateController : public rt::Object {
public:
    static RateController& getInstance();

    void init(int64_t storeId, const std::string& bundleId);
    void show();

    // 1 English, 2 simplified Chinese, 3 traditional Chinese.
    int lang() const { return lang_; }
    const std::string& link() const { return link_; }
    int showCount() const { return showCount_; }

private:
    RateController();

    int lang_ = 1;
    std::string link_;
    int showCount_ = 0;
};

}  // namespace controller
