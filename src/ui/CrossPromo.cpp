#include "ui/CrossPromo.h"

namespace ui {

std::shared_ptr<CrossPromo> CrossPromo::getInstance() {
    // Lives for the run; never destroyed, so exit order cannot matter.
    static auto* instance = new std::shared_ptr<CrossPromo>(new CrossPromo());
    return *instance;
}

CrossPromo::CrossPromo() {
    setClassName("ui.CrossPromo");
    setName("crossPromo");
    setVisible(false);
    setMouseEnabled(false);
}

void CrossPromo::setAsGame(bool flag) {
    isGame_ = flag;
    map_ = flag;
    rate_ = more_ = column_ = !flag;
    back_ = false;
    setVisible(true);
}

void CrossPromo::hideMapAndBack() {
    map_ = back_ = false;
}

void CrossPromo::showBack(bool flag) {
    map_ = flag;
    back_ = !flag;
}

void CrossPromo::hideBack(bool flag) {
    back_ = !flag;
}

}  // namespace ui
