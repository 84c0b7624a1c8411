/*
 * Supplies the gull's class name; Click2Play does the playing.
 */
#include "ui/aiqinhai/Bird.h"

namespace ui::aiqinhai {

Bird::Bird() : Click2Play("ui.aiqinhai.Bird") {
    setClassName("ui.aiqinhai.Bird");
}

}  // namespace ui::aiqinhai
