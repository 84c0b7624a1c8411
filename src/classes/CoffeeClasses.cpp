#include "classes/ClassGroups.h"
#include "registry/ClassRegistry.h"

namespace game {

void registerCoffeeClasses() {}

}  // namespace game
