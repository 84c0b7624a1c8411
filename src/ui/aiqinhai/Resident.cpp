/*
 * Checks the boat's passengers before asking the panel, so that a character arriving by boat is
 * not also placed on the island as part of its furniture.
 */
#include "ui/aiqinhai/Resident.h"

#include "ui/base/Person.h"
#include "ui/base/PersonPanel.h"
#include "vo/GameData.h"

namespace ui::aiqinhai {

std::shared_ptr<ui::base::Person> takeResident(int skin) {
    if (vo::GameData::isBoat) {
        for (const auto& w : vo::GameData::boatPersons) {
            auto* p = dynamic_cast<ui::base::Person*>(w.get());
            if (p && p->skin() == skin) return nullptr;
        }
    }
    auto panel = ui::base::PersonPanel::getInstance();
    return panel ? panel->getPerson(skin) : nullptr;
}

}  // namespace ui::aiqinhai
