#include "classes/ClassGroups.h"
#include "registry/ClassRegistry.h"

namespace game {

void registerHallMachineClasses() {}

}  // namespace game
