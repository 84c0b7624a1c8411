#pragma once
#include <string>

namespace ui::base {

// The number that ends a class name ("ui.hats.Hat17" is 17); 0 when it ends
// in no digit or in more than six. A lone last character would make number 17
// show frame 7.
int trailingNumber(const std::string& name);

}  // namespace ui::base
