/*
 * Holds the game-wide state that screens share as static members, and sets up the language and
 * launch count. init must run before lang and playCount mean anything; until then they hold 1 and
 * 0. It reads the stored counter, replaces an unusable one, adds this launch and writes it back.
 */
#include "vo/GameData.h"

#include <algorithm>
#include <cctype>

#include "rt/core/Trace.h"
#include "rt/device/Device.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/store/Store.h"

namespace vo {

rt::Weak<rt::Stage> GameData::stage;
int GameData::lang = 1;
int GameData::playCount = 0;
core::FoodListener GameData::foodListener;
std::vector<rt::Weak<rt::DisplayObject>> GameData::boatPersons;
bool GameData::isBoat = false;
bool GameData::hasPuBu = true;
int GameData::floor = 0;
bool GameData::showTurtorial = true;
core::Listener GameData::escalatorPersonListener;
rt::Weak<rt::Container> GameData::dragLayer;
int GameData::packCount = 0;
nlohmann::json GameData::savedData;
bool GameData::isFirst = true;
bool GameData::isTest = false;
bool GameData::forTest = false;
int GameData::tapCount = 0;
int GameData::switcherCount = 0;

namespace {

std::string lower(std::string s) {
    // Taken as unsigned char because tolower is undefined for negative values, which bytes above
    // 127 can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The stored launch count; a damaged record reads as a new one.
nlohmann::json readCounter() {
    nlohmann::json record = rt::Store::instance().read(GameData::PLAYCOUNT_RECORD);
    if (record.is_null()) return record;
    if (!record.is_object()) {
        rt::trace(std::string("[vo.GameData] launch counter \"") + GameData::PLAYCOUNT_RECORD +
                  "\" is not an object; starting a new count");
        return nullptr;
    }
    // A record without a version passes through here; init replaces it.
    if (record.contains("version") && !(record.contains("count") && record["count"].is_number())) {
        rt::trace(std::string("[vo.GameData] launch counter \"") + GameData::PLAYCOUNT_RECORD +
                  "\" has no usable count; starting a new count");
        return nullptr;
    }
    return record;
}

}  // namespace

int GameData::langFromLanguage(const std::string& language) {
    std::string l = lower(language);
    // Matches part of the tag in any case, so "zh-CN" gives 2, while "zh-Hans-CN" contains neither
    // text and gives 1.
    if (contains(l, "zh-cn")) return 2;
    if (contains(l, "zh-tw")) return 3;
    return 1;
}

void GameData::init() {
    lang = langFromLanguage(rt::Device::instance().language());

    nlohmann::json record = readCounter();
    if (!record.is_object() || !record.contains("version")) {
        // Starts at 0 because the increment below counts this launch, making the first playCount
        // 1.
        record = {{"version", "1"}, {"count", 0}};
        rt::Store::instance().write(PLAYCOUNT_RECORD, record);
    }
    // Counts beyond int range cannot come from real launches; start again.
    double count = record["count"].get<double>();
    // The largest count accepted is below 2147483647, so adding 1 still fits an int. NaN fails the
    // test as well.
    if (!(count >= 0 && count < 2147483647.0)) count = 0;
    int next = static_cast<int>(count) + 1;
    record["count"] = next;
    rt::Store::instance().write(PLAYCOUNT_RECORD, record);
    playCount = next;
}

bool GameData::isIOS() {
    auto& device = rt::Device::instance();
    std::string os = device.os();
    // An os string containing x86_64 or i386 answers false even when the manufacturer says iOS.
    return contains(device.manufacturer(), "iOS") && !contains(os, "x86_64") && !contains(os, "i386");
}

bool GameData::isAndroid() {
    return contains(rt::Device::instance().manufacturer(), "Android");
}

void GameData::doPack() {
    // The rewards collection answers every medal as got, so counting is all.
    ++packCount;
}

void GameData::onTapCount(const std::function<void()>& fn) {
    // Calls one to three only count; the fourth resets the counter and runs fn. All callers share
    // the one counter, and it resets even when fn is empty.
    if (++tapCount > 3) {
        tapCount = 0;
        if (fn) fn();
    }
}

void GameData::onSwitcherOn(const std::function<void()>& fn) {
    // The counter runs 1, 2, 3, 4 and back to 0 on the fifth call. It is updated before fn, so fn
    // sees the new value.
    if (++switcherCount > 4) switcherCount = 0;
    if (fn) fn();
}

}  // namespace vo
