#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "rt/core/Object.h"
#include "rt/device/Dialog.h"

namespace controller {

// The rate prompt: asks once (the start screen calls show on the second
// launch) to rate the app in its store, in one of three languages, and
// keeps the store link that goRate opens. Either answer is written to the
// stored record "rate". Where there is no alert dialog show does nothing.
class RateController : public rt::Object {
public:
    static constexpr const char* RATE_RECORD = "rate";
    static constexpr int LATER_SECONDS = 172800;

    struct Texts {
        const char* title;
        const char* message;
        const char* btnYes;
        const char* btnNo;
    };
    // Indexed by lang; index 0 holds nothing.
    static const std::array<Texts, 4>& i18n();

    static RateController& getInstance();

    // With the app's numeric store id and its bundle id.
    void init(int64_t storeId, const std::string& bundleId);
    // The prompt may always be shown; the record decides nothing.
    bool canShow() const { return true; }
    void show();
    // Opens the store link, with no prompt and no record.
    void goRate();

    // 1 English, 2 simplified Chinese, 3 traditional Chinese.
    int lang() const { return lang_; }
    const std::string& link() const { return rateURL_; }
    const std::optional<std::string>& version() const { return version_; }
    bool prepared() const { return prepared_; }
    // show() calls so far.
    int showCount() const { return showCount_; }

private:
    RateController();
    void answer(int times, bool openStore);

    bool prepared_ = false;
    int lang_ = 1;
    std::optional<std::string> version_;
    std::string rateURL_;
    int showCount_ = 0;
    rt::AlertPtr alert_;
};

}  // namespace controller
