/*
 * Sorts item-type ids by matching them against fixed lists, and holds the single moveListener
 * behind the shared channel.
 */
#include "vo/Constant.h"

namespace vo {

core::Listener Constant::moveListener;

bool Constant::isEatable(int32_t type) {
    switch (type) {
        case TYPE_COOKED_FOOD:
        case TYPE_BAI_LUO_BO:
        case TYPE_YANG_CONG:
        case TYPE_HAMBURGER:
        case TYPE_SHU_TIAO:
        case TYPE_KE_LE:
        case TYPE_SHENG_CAI:
        case TYPE_BREAD:
        case TYPE_APPLE:
        case TYPE_LEMON:
        case TYPE_ORANGE:
        case TYPE_JUICE_BOTTLE:
        case TYPE_ICECREAM:
        case TYPE_CAKE1:
        case TYPE_CAKE2:
        case TYPE_CAKE3:
        case TYPE_CAKE4:
        case TYPE_CAI_DAN_TOY_CAKE:
        case TYPE_CUP:
        case TYPE_CAI_DAN_ICECREAM:
        case TYPE_CAI_DAN_BANG_BANG_TANG:
        case TYPE_APPLE_WITH_CROWN:
            return true;
        // An id not listed above ends here, TYPE_PIZZA for one, so a new food needs its own case.
        default:
            return false;
    }
}

// TYPE_CAI_DAN_TOY_CAKE does not count: 200006 is eatable, yet isCake returns false.
bool Constant::isCake(int32_t type) {
    return type == TYPE_CAKE1 || type == TYPE_CAKE2 || type == TYPE_CAKE3 || type == TYPE_CAKE4;
}

}  // namespace vo
