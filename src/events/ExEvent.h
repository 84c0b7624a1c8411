#pragma once
#include <any>
#include <memory>
#include <string>

#include "rt/events/Event.h"

namespace events {

// An event with a free-form data object; scene content sends it bubbling to
// report to the game activity.
class ExEvent : public rt::Event {
public:
    ExEvent(std::string type, std::any data = {}, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), _data(std::move(data)) {}

    std::unique_ptr<rt::Event> clone() const override { return std::make_unique<ExEvent>(*this); }

    // The data as T, or null when it holds something else.
    template <class T>
    const T* data() const {
        return std::any_cast<T>(&_data);
    }

    std::any _data;
};

}  // namespace events
