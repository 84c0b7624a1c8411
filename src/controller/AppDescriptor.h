#pragma once
#include <optional>
#include <string>

namespace controller {

// The app descriptor's text, as the device gives it (rt::Device::descriptor),
// read element by element.
class AppDescriptor {
public:
    // The descriptor of this run.
    static std::string text();
    // The text of the first <name>...</name> holding no '/' and no '<'; none
    // when there is no such element.
    static std::optional<std::string> element(const std::string& descriptor, const std::string& name);
    // <id> and <versionNumber> of this run's descriptor ("" when missing).
    static std::string id();
    static std::optional<std::string> versionNumber();
};

}  // namespace controller
