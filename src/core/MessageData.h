#pragma once
#include <string>

namespace core {

// Base of every payload a Listener hands out. The registry writes the message
// name into `message` just before each call.
struct MessageData {
    virtual ~MessageData() = default;
    std::string message;
};

}  // namespace core
