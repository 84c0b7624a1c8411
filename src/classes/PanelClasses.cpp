/*
 * Makes the person panel and its button known to the class registry under their "ui.base" names.
 */
#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/PersonButton.h"
#include "ui/base/PersonPanel.h"

namespace game {

void registerPanelClasses() {
    rt::ClassRegistry::add<ui::base::PersonPanel>("ui.base.PersonPanel");
    rt::ClassRegistry::add<ui::base::PersonButton>("ui.base.PersonButton");
}

}  // namespace game
