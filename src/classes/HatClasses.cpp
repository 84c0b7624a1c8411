#include "classes/ClassGroups.h"
#include "registry/ClassRegistry.h"

namespace game {

void registerHatClasses() {}

}  // namespace game
