/*
 * Passes the sweet's fixed number, 1, to returnCatch when it is sent back.
 */
#include "ui/nanji/Candy.h"

#include "ui/nanji/CatchReturn.h"

namespace ui::nanji {

Candy::Candy() : FoodItem("ui.nanji.Candy") {
    setClassName("ui.nanji.Candy");
}

void Candy::reborn() {
    returnCatch(*this, CANDY_CATCH);
}

}  // namespace ui::nanji
