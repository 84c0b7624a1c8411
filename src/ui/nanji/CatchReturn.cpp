/*
 * Takes a caught item out of play and, if a hole exists, returns its number there.
 */
#include "ui/nanji/CatchReturn.h"

#include "ui/base/InteractiveObj.h"
#include "ui/nanji/FishGame.h"

namespace ui::nanji {

void returnCatch(ui::base::InteractiveObj& item, int number) {
    // Leaving the parent may drop the last reference to the item while its own reborn() is still
    // running.
    auto keep = item.keepAlive();
    item.destroy();
    if (auto* home = item.parent()) home->removeChild(&item);
    if (number <= 0) return;
    if (auto* hole = FishGame::getInstance()) hole->doRecycle(number);
}

}  // namespace ui::nanji
