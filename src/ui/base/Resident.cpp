/*
 * Looks a person up in the shared panel by skin, but answers null when the world is a boat world
 * and that skin is already aboard.
 */
#include "ui/base/Resident.h"

#include "ui/base/Person.h"
#include "ui/base/PersonPanel.h"
#include "vo/GameData.h"

namespace ui::base {

std::shared_ptr<Person> takeResident(int skin) {
    if (vo::GameData::isBoat) {
        for (const auto& w : vo::GameData::boatPersons) {
            auto* p = dynamic_cast<Person*>(w.get());
            if (p && p->skin() == skin) return nullptr;
        }
    }
    auto panel = PersonPanel::getInstance();
    return panel ? panel->getPerson(skin) : nullptr;
}

}  // namespace ui::base
