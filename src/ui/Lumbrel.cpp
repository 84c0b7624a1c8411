#include "ui/Lumbrel.h"

namespace ui {

std::shared_ptr<Lumbrel> Lumbrel::getInstance() {
    // Lives for the run; never destroyed, so exit order cannot matter.
    static auto* instance = new std::shared_ptr<Lumbrel>(new Lumbrel());
    return *instance;
}

Lumbrel::Lumbrel() {
    setClassName("ui.Lumbrel");
    setName("lumbrel");
    setVisible(false);
    setMouseEnabled(false);
}

void Lumbrel::init(int editionId, const std::string& channel) {
    editionId_ = editionId;
    channel_ = channel;
    if (!load_) load_ = rt::Packages::load("map");
}

}  // namespace ui
