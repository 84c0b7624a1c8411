/*
 * Registers the hall's furniture and its ways up and down under their dotted names. Each entry is
 * a plain add, so one name stands for one class and no number or area goes with it. The escalators
 * come from the shared base namespace, and their strings say "ui.base" accordingly.
 */
#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/AutoEscalator.h"
#include "ui/base/BaseEscalator.h"
#include "ui/shiwai/Box.h"
#include "ui/shiwai/Chair.h"
#include "ui/shiwai/Desk.h"
#include "ui/shiwai/DianTi1.h"
#include "ui/shiwai/DianTi2.h"
#include "ui/shiwai/FoodBasket2.h"
#include "ui/shiwai/LaJiTong.h"
#include "ui/shiwai/Plante.h"
#include "ui/shiwai/ServiceCenter.h"
#include "ui/shiwai/ShaoKaoLu.h"
#include "ui/shiwai/ThreeSofas.h"

namespace game {

void registerHallSeatClasses() {
    using rt::ClassRegistry;
    // Seats, counters, the grill, bins and the plate.
    ClassRegistry::add<ui::shiwai::Box>("ui.shiwai.Box");
    ClassRegistry::add<ui::shiwai::Chair>("ui.shiwai.Chair");
    ClassRegistry::add<ui::shiwai::Desk>("ui.shiwai.Desk");
    ClassRegistry::add<ui::shiwai::ThreeSofas>("ui.shiwai.ThreeSofas");
    ClassRegistry::add<ui::shiwai::ServiceCenter>("ui.shiwai.ServiceCenter");
    ClassRegistry::add<ui::shiwai::LaJiTong>("ui.shiwai.LaJiTong");
    ClassRegistry::add<ui::shiwai::FoodBasket2>("ui.shiwai.FoodBasket2");
    ClassRegistry::add<ui::shiwai::ShaoKaoLu>("ui.shiwai.ShaoKaoLu");
    ClassRegistry::add<ui::shiwai::Plante>("ui.shiwai.Plante");
    // Stairs and escalators.
    ClassRegistry::add<ui::shiwai::DianTi1>("ui.shiwai.DianTi1");
    // DianTi1 and DianTi2 are separate classes with their own headers, so the digit is part of the
    // class name. That is why they are not folded into one addNumbered call.
    ClassRegistry::add<ui::shiwai::DianTi2>("ui.shiwai.DianTi2");
    ClassRegistry::add<ui::base::BaseEscalator>("ui.base.BaseEscalator");
    ClassRegistry::add<ui::base::AutoEscalator>("ui.base.AutoEscalator");
}

}  // namespace game
