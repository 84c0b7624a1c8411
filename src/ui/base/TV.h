#pragma once
#include <string>

#include "ui/base/Click2Loop.h"

namespace ui::base {

// A television: each tap switches to the next channel (frame), and back to
// the first after the last.
class TV : public Click2Loop {
public:
    TV();

protected:
    explicit TV(const std::string& symbolName);
};

}  // namespace ui::base
