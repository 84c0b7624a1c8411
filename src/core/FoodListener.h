#pragma once
#include <functional>
#include <string>

#include "core/Listener.h"

namespace core {

// The "FOOD_MOVE" channel on which dragged food and drinks announce
// themselves to persons. The game's one instance is GameData::foodListener.
class FoodListener {
public:
    static constexpr const char* FOOD_MOVE = "FOOD_MOVE";

    template <class T, class D>
    void addListener(void (T::*fn)(D&), T* thisObj) {
        listener_.addListener(FOOD_MOVE, fn, thisObj);
    }
    template <class T, class D>
    void removeListener(void (T::*fn)(D&), T* thisObj) {
        listener_.removeListener(FOOD_MOVE, fn, thisObj);
    }
    void addListener(const std::string& key, Listener::Handler fn, const rt::Object* thisObj) {
        listener_.addListener(FOOD_MOVE, key, std::move(fn), thisObj);
    }
    void removeListener(const std::string& key, const rt::Object* thisObj) {
        listener_.removeListener(FOOD_MOVE, key, thisObj);
    }

    // Broadcasts "FOOD_MOVE" with data as the payload.
    void notify(MessageData& data) { listener_.broadcast(FOOD_MOVE, &data); }

private:
    Listener listener_;
};

}  // namespace core
