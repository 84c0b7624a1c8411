#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/FoodListener.h"
#include "core/Listener.h"
#include "rt/core/Object.h"

namespace rt {
class Container;
class DisplayObject;
class Stage;
}  // namespace rt

namespace vo {

// State shared across scenes, filled at start-up. Static only.
class GameData {
public:
    GameData() = delete;

    // The launch counter record.
    static constexpr const char* PLAYCOUNT_RECORD = "lumbreljorvel_playcount";

    static rt::Weak<rt::Stage> stage;  // the display root, set by the shell after init
    static int lang;                   // 1 English, 2 simplified Chinese, 3 traditional Chinese
    static int playCount;              // launches on this device, this one included
    static core::FoodListener foodListener;
    static std::vector<rt::Weak<rt::DisplayObject>> boatPersons;
    static bool isBoat;
    static bool hasPuBu;  // the Amazon waterfall is closed
    static int floor;
    static bool showTurtorial;
    static core::Listener escalatorPersonListener;  // "Escalator"
    static rt::Weak<rt::Container> dragLayer;
    static int packCount;

    // Declared for content that never came; nothing reads them.
    static nlohmann::json savedData;
    static bool isFirst;
    static bool isTest;
    static bool forTest;
    static int tapCount;
    static int switcherCount;
    static void onTapCount(const std::function<void()>& fn);
    static void onSwitcherOn(const std::function<void()>& fn);

    // Reads the language and counts this launch.
    static void init();

    // 1, 2 or 3 from a device language text such as "zh-CN".
    static int langFromLanguage(const std::string& language);

    static bool isIOS();
    static bool isAndroid();

    // Counts an item wrapped into or taken out of a gift box.
    static void doPack();
};

}  // namespace vo
