/*
 * Registers the four world scenes, each as a pair: the plain class and a separate class with the
 * suffix "Dark". Both halves have their own name, so a new world needs two entries here if it is
 * to have a dark form as well.
 */
#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/aiji/AiJi.h"
#include "ui/aiji/AiJiDark.h"
#include "ui/aiqinhai/AiQinHai.h"
#include "ui/aiqinhai/AiQinHaiDark.h"
#include "ui/nanji/NanJi.h"
#include "ui/nanji/NanJiDark.h"
#include "ui/yamaxun/Amazon.h"
#include "ui/yamaxun/AmazonDark.h"

namespace game {

void registerWorldClasses() {
    rt::ClassRegistry::add<ui::aiji::AiJi>("ui.aiji.AiJi");
    rt::ClassRegistry::add<ui::aiji::AiJiDark>("ui.aiji.AiJiDark");
    rt::ClassRegistry::add<ui::aiqinhai::AiQinHai>("ui.aiqinhai.AiQinHai");
    rt::ClassRegistry::add<ui::aiqinhai::AiQinHaiDark>("ui.aiqinhai.AiQinHaiDark");
    rt::ClassRegistry::add<ui::yamaxun::Amazon>("ui.yamaxun.Amazon");
    rt::ClassRegistry::add<ui::yamaxun::AmazonDark>("ui.yamaxun.AmazonDark");
    rt::ClassRegistry::add<ui::nanji::NanJi>("ui.nanji.NanJi");
    rt::ClassRegistry::add<ui::nanji::NanJiDark>("ui.nanji.NanJiDark");
}

}  // namespace game
