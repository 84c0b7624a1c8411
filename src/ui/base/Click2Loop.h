#pragma once
#include <string>

#include "ui/base/Click2Play.h"

namespace ui::base {

// A tap decoration that shows its next frame on each tap, and frame 1 after
// the last.
class Click2Loop : public Click2Play {
public:
    Click2Loop();

protected:
    explicit Click2Loop(const std::string& symbolName);
    void handleClick() override;
};

}  // namespace ui::base
