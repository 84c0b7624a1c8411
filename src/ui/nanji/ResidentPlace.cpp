/*
 * Moves a person from the panel into a layer. A missing panel and an unknown number are treated
 * alike: the call is logged against who and the layer stays unchanged.
 */
#include "ui/nanji/ResidentPlace.h"

#include "log.h"
#include "rt/display/Container.h"
#include "ui/base/Person.h"
#include "ui/base/PersonPanel.h"

namespace ui::nanji {

void takeResident(int n, rt::Container& layer, const rt::Point& pt, const rt::Object* who) {
    auto panel = ui::base::PersonPanel::getInstance();
    std::shared_ptr<ui::base::Person> person = panel ? panel->getPerson(n) : nullptr;
    if (!person) {
        log(who, "Error no person", n);
        return;
    }
    layer.addChild(person);
    person->setPosition(pt.x, pt.y);
}

}  // namespace ui::nanji
