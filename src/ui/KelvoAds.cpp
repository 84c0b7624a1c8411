#include "ui/KelvoAds.h"

#include "log.h"

namespace ui {

std::shared_ptr<KelvoAds> KelvoAds::getInstance() {
    // Lives for the run; never destroyed, so exit order cannot matter.
    static auto* instance = new std::shared_ptr<KelvoAds>(new KelvoAds());
    return *instance;
}

KelvoAds::KelvoAds() {
    setClassName("ui.KelvoAds");
    setName("kelvoAds");
    setVisible(false);
    setMouseEnabled(false);
}

void KelvoAds::show(Callback, rt::Object*, std::vector<std::any>) {
    log(this, "show: no ad pages");
}

}  // namespace ui
