#include "anim/Tweens.h"

namespace rt {

// Replaced by the tween implementation.
void Tweens::advance(uint32_t) {}

}  // namespace rt
