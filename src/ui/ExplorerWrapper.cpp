#include "ui/ExplorerWrapper.h"

namespace ui {

std::shared_ptr<ExplorerWrapper> ExplorerWrapper::getInstance() {
    // Lives for the run; never destroyed, so exit order cannot matter.
    static auto* instance = new std::shared_ptr<ExplorerWrapper>(new ExplorerWrapper());
    return *instance;
}

ExplorerWrapper::ExplorerWrapper() {
    setClassName("ui.ExplorerWrapper");
    setName("explorer");
    setVisible(false);
    setMouseEnabled(false);
    load_ = rt::Packages::load("explorerGame");
}

}  // namespace ui
