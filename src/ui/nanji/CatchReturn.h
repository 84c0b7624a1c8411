#pragma once

namespace ui::base {
class InteractiveObj;
}

namespace ui::nanji {

constexpr int CANDY_CATCH = 1;
constexpr int BOOT_CATCH = 2;

// A catch sent back: it stops taking presses, leaves its parent and, for a
// number above 0, gives that number back to the fishing hole's pool.
void returnCatch(ui::base::InteractiveObj& item, int number);

}  // namespace ui::nanji
