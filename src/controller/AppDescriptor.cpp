#include "controller/AppDescriptor.h"

#include "rt/device/Device.h"

namespace controller {

std::string AppDescriptor::text() {
    return rt::Device::instance().descriptor();
}

std::optional<std::string> AppDescriptor::element(const std::string& descriptor, const std::string& name) {
    // As the pattern "<name>([^/]+)</name>": the first opening tag whose text
    // up to the closing tag is one or more characters without '/'.
    const std::string open = "<" + name + ">", close = "</" + name + ">";
    for (size_t at = descriptor.find(open); at != std::string::npos; at = descriptor.find(open, at + 1)) {
        size_t start = at + open.size();
        size_t end = descriptor.find_first_of("/", start);
        if (end == std::string::npos) return std::nullopt;
        if (end > start && descriptor.compare(end - 1, close.size(), close) == 0 && end - 1 > start)
            return descriptor.substr(start, end - 1 - start);
    }
    return std::nullopt;
}

std::string AppDescriptor::id() {
    return element(text(), "id").value_or("");
}

std::optional<std::string> AppDescriptor::versionNumber() {
    return element(text(), "versionNumber");
}

}  // namespace controller
